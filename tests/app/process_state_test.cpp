#include <gtest/gtest.h>

#include "Controller/NewPaymentController/PendingReceipts.h"
#include "Network/SocketAdapter/GlobalService.h"
#include "Network/SocketAdapter/NetworkController.h"
#include "host/ProtectedStore.h"
#include "support/ProcessState.h"

namespace {

// What a case that connected and bought leaves behind is gone before the next case starts.
TEST(ProcessStateTest, TheNextCaseStartsWithTheFreshAddressFlagsAndNoReceiptHeldInMemory) {
    GlobalService::setIP("10.1.2.3");
    GlobalService::setPort(4242);
    GlobalService::setUpdatePayment(true);
    GlobalService::setHideGooglePlus(true);
    GlobalService::setHideGameCenter(true);
    NetworkController::sharedNetworkController()->setIsConnecting(true);
    // With no store file the receipt can only be kept in memory.
    host::ProtectedStore::shared().setPath("");
    PendingReceipts::add("receipt-of-an-earlier-case", PendingReceipts::Buyer{77, "Lan"});
    ASSERT_EQ(PendingReceipts::all().size(), 1u);

    ProcessState::reset();

    EXPECT_EQ(GlobalService::getIP(), "");
    EXPECT_EQ(GlobalService::getPort(), GlobalService::kDefaultPort);
    EXPECT_FALSE(GlobalService::getUpdatePayment());
    EXPECT_FALSE(GlobalService::getHideGooglePlus());
    EXPECT_FALSE(GlobalService::getHideGameCenter());
    EXPECT_FALSE(NetworkController::sharedNetworkController()->isConnecting());
    EXPECT_EQ(NetworkController::sharedNetworkController()->getMessageDelegate(), nullptr);
    EXPECT_TRUE(PendingReceipts::all().empty());
}

}  // namespace
