/*
 * Checks how a received envelope is routed: msgType picks the handler, and the area message inside
 * the envelope is what that handler receives. Each test delivers envelopes from the host's side,
 * runs a frame and reads the lines two listeners wrote into a shared journal. Types without a
 * handler and envelopes that lack the area message of their type must leave the journal empty.
 */
#include <gtest/gtest.h>

#include "Network/SocketAdapter/GlobalService.h"
#include "dravo.pb.h"
#include "support/ClientHarness.h"
#include "support/LogCapture.h"
#include "support/RecordingListener.h"
#include "support/ServerMessages.h"

namespace {

// Two listeners are used so that a test can see each handler call repeated for the whole list, in
// list order.
class DispatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        client.connect();
        GlobalService::AddMessageListener(&first);
        GlobalService::AddMessageListener(&second);
    }

    // Queues one envelope and runs the frame that delivers it, so the journal is up to date on
    // return.
    void receive(const std::string& envelope) {
        client.host().deliverEnvelope(envelope);
        client.step();
    }

    ClientHarness client;
    std::vector<std::string> journal;
    RecordingListener first{"A", &journal};
    RecordingListener second{"B", &journal};
};

// Several types may share one handler: four types lead to onTienLenMessage and two to
// onCaoMessage. The expected number 1 after the handler's name is the command of the filled-in
// area message.
TEST_F(DispatchTest, EachTypeReachesTheHandlerOfItsArea) {
    const struct {
        int msgType;
        const google::protobuf::Descriptor* area;
        const char* handler;  // null: no handler
    } cases[] = {
        {LOGIN_CMD, LoginMessage::descriptor(), "onLoginMessage"},
        {SYSTEM_CMD, SystemMessage::descriptor(), "onSystemMessage_1"},
        {PLAYER_CMD, PlayerMessage::descriptor(), "onPlayerMessage"},
        {PAYMENT_CMD, PaymentMessage::descriptor(), "onPaymentMessage"},
        {TL_DL_CMD, TLMessage::descriptor(), "onTienLenMessage"},
        {TL_CMD, TLMessage::descriptor(), "onTienLenMessage"},
        {TL_NAT_CMD, TLMessage::descriptor(), "onTienLenMessage"},
        {TL_DL_AT_CMD, TLMessage::descriptor(), "onTienLenMessage"},
        {MB_CMD, MBMessage::descriptor(), "onMauBinhMessage"},
        {CATTE_CMD, CatteMessage::descriptor(), "onCatteMessage"},
        {CAORUA_CMD, CaoMessage::descriptor(), "onCaoMessage"},
        {CAOCAI_CMD, CaoMessage::descriptor(), "onCaoMessage"},
        {SLOT_MACHINE_CMD, SlotMachineMessage::descriptor(), "onSlotMachineMessage"},
        {EVENT_CMD, EventMessage::descriptor(), "onEventMessage"},
        {MINI_POKER_CMD, MiniPokerMessage::descriptor(), "onMiniPokerMessage"},
        {THREE_PAIR_CMD, ThreePairMessage::descriptor(), "onThreePairMessage"},
        {MINI_GAME_CMD, MiniGameMessage::descriptor(), "onTaiXiuMessage"},
        {CHAT_CMD, ChatMessage::descriptor(), "onChatMessage"},
        {FREE_COIN_CMD, FreeCoinMessage::descriptor(), "onFreeCoinMessage"},
        // No handler, whatever the envelope carries: the ping answer, TAI_XIU_CMD (the Tài Xỉu
        // area travels under MINI_GAME_CMD) and INTERNAL_CMD.
        {PING_CMD, ChatMessage::descriptor(), nullptr},
        {TAI_XIU_CMD, MiniGameMessage::descriptor(), nullptr},
        {INTERNAL_CMD, LoginMessage::descriptor(), nullptr},
    };
    for (const auto& c : cases) {
        // Starts each case with an empty journal; otherwise the lines of earlier cases would pile
        // up in the comparison.
        journal.clear();
        receive(ServerMessages::envelope(c.msgType, *ServerMessages::complete(c.area)));

        std::vector<std::string> expected;
        // Without a handler the expected vector stays empty, so the case passes only if neither
        // listener was called.
        if (c.handler != nullptr) {
            expected = {std::string("A ") + c.handler + " 1", std::string("B ") + c.handler + " 1"};
        }
        EXPECT_EQ(journal, expected) << "msgType " << c.msgType;
    }
}

// The ending 3 is the number of CAO_GET_CARD, which shows that the message itself arrived and not
// just the call.
TEST_F(DispatchTest, CaoCaiCarriesItsCaoMessageToOnCaoMessage) {
    receive(ServerMessages::envelope(CAOCAI_CMD, ServerMessages::cao(CAO_GET_CARD, 5)));

    EXPECT_EQ(first.heard(), std::vector<std::string>{"onCaoMessage 3"});
}

// Two bad envelopes must give two log lines. With two listeners on the list, a complaint made per
// listener would give at least four.
TEST_F(DispatchTest, AnEnvelopeWithoutItsAreaMessageIsDroppedAndLoggedOnce) {
    LogCapture log;
    receive(ServerMessages::typeOnly(TL_CMD));
    // An area message in another field does not stand in for the missing one.
    receive(ServerMessages::envelope(TL_CMD, ServerMessages::cao(CAO_START, 1)));

    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(log.countContaining("envelope of type 7 without its area message; dropped"), 2u);
}

// SetUp has already listed A ahead of B. RegisterListener moves an existing entry to the end
// instead of adding another, so B now hears first and A hears once. AddMessageListener, by
// contrast, keeps duplicates.
TEST_F(DispatchTest, RegisterListenerTwiceListsTheListenerOnceAtTheEnd) {
    first.RegisterListener();
    first.RegisterListener();
    receive(ServerMessages::envelope(CHAT_CMD, *ServerMessages::complete(ChatMessage::descriptor())));

    EXPECT_EQ(journal, (std::vector<std::string>{"B onChatMessage 1", "A onChatMessage 1"}));
}

}  // namespace
