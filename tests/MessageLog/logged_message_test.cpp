/*
 * Checks that protobuf messages are printed for the log with their secret fields masked. One test
 * compares the list of secret names with the compiled schema, one prints filled envelopes and
 * searches the text for what must and must not appear, and the last goes through MessageLog to see
 * that a kept line is masked too.
 */
#include "MessageLog/LoggedMessage.h"

#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>

#include <string>

#include "MessageLog/MessageLog.h"
#include "dravo.pb.h"
#include "support/EngineScope.h"

namespace {

// The list holds field names as plain strings, which the compiler cannot check. A field renamed in
// the schema would leave a stale entry that masks nothing, and the lookup here would then return
// null. The type matters as well, since the mask is a piece of text.
TEST(LoggedMessageTest, EverySecretFieldIsAStringFieldOfTheProtocol) {
    const google::protobuf::DescriptorPool* pool = google::protobuf::DescriptorPool::generated_pool();
    for (const std::string& name : LoggedMessage::secretFields()) {
        const google::protobuf::FieldDescriptor* field = pool->FindFieldByName(name);
        // Stops the test here, because the next check reads through the pointer.
        ASSERT_NE(field, nullptr) << name;
        EXPECT_EQ(field->cpp_type(), google::protobuf::FieldDescriptor::CPPTYPE_STRING) << name;
    }
}

// Envelopes as the client sends them, each with secrets at some depth; the values below are what
// must not show, and the text scan alone would let the card code through ("code" names no secret).
TEST(LoggedMessageTest, SecretsAreMaskedByFieldAtAnyDepthAndTheRestIsPrinted) {
    DravoMessage login;
    login.set_msgtype(LOGIN_CMD);
    LoginRequest* request = login.mutable_loginmsg()->mutable_msgloginrequest();
    request->set_accounttype(USER_PASS);
    request->set_openid("lan.nguyen");
    request->set_pass("hunter2");
    // Three messages below the envelope, a masked field sits beside one that must stay readable,
    // so hiding the whole device block would fail the test as well.
    request->mutable_deviceinfo()->set_pushid("fcm-77aa");
    request->mutable_deviceinfo()->set_deviceid("device-1");

    DravoMessage topUp;
    topUp.set_msgtype(PAYMENT_CMD);
    VerifyPurchaseRequest* card = topUp.mutable_paymentmsg()->mutable_verifypurchaserequest();
    card->set_username("lan");
    card->set_code("5512 3344 9876");
    card->set_serial("SER-0091");

    DravoMessage activation;
    activation.set_msgtype(PLAYER_CMD);
    ActiveAccountMsg* account = activation.mutable_playermsg()->mutable_activeaccount();
    account->set_wingid("00112233");
    account->set_phone("+85512345678");
    account->set_otp("482913");

    struct Case {
        const DravoMessage* message;
        std::vector<std::string> hidden;
        std::vector<std::string> shown;
    };
    // Each row pairs an envelope with the texts that must be gone and those that must remain. The
    // second list keeps a printer that returns nothing, or masks everything, from passing.
    const Case cases[] = {
        {&login, {"hunter2", "fcm-77aa"}, {"lan.nguyen", "device-1", "<redacted>"}},
        {&topUp, {"5512 3344 9876", "SER-0091"}, {"username: \"lan\"", "<redacted>"}},
        {&activation, {"00112233", "+85512345678", "482913"}, {"<redacted>"}},
    };
    for (const Case& c : cases) {
        const std::string printed = LoggedMessage::print(*c.message);
        for (const std::string& secret : c.hidden) EXPECT_EQ(printed.find(secret), std::string::npos) << printed;
        for (const std::string& part : c.shown) EXPECT_NE(printed.find(part), std::string::npos) << printed;
        // A printed message has to fit the log, where one entry is one line.
        EXPECT_EQ(printed.find('\n'), std::string::npos) << "one line";
    }
    // Printing works on the message the client still has to send, so masking must not touch the
    // original.
    EXPECT_EQ(login.loginmsg().msgloginrequest().pass(), "hunter2") << "the message itself is left as it was";
}

TEST(LoggedMessageTest, TheMessageLogKeepsAMessageMasked) {
    // MessageLog runs on the engine's services, which the two tests above do without.
    EngineScope scope;
    DravoMessage topUp;
    topUp.set_msgtype(PAYMENT_CMD);
    VerifyPurchaseRequest* card = topUp.mutable_paymentmsg()->mutable_verifypurchaserequest();
    card->set_type(PurchaseType_MIN);
    card->set_username("lan");
    card->set_code("5512 3344 9876");

    MessageLog::getInstance()->addMessage(topUp);

    // Calling front() on an empty list is undefined, so the test stops here if nothing was kept.
    ASSERT_FALSE(MessageLog::getInstance()->getLines().empty());
    const std::string line = MessageLog::getInstance()->getLines().front();
    // Searches for the first group of digits alone, so a code masked only in part fails too.
    EXPECT_EQ(line.find("5512"), std::string::npos) << line;
    EXPECT_NE(line.find("PAYMENT_CMD"), std::string::npos) << line;
}

}  // namespace
