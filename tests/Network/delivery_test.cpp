/*
 * Checks the order in which queued envelopes and connection events reach the listeners, and what
 * happens when the listener list changes while it is being walked. The host's side queues input,
 * and client.step() then delivers it in one frame: first each envelope to the whole list, then the
 * events. Listeners write what they hear into one shared journal, so a single vector shows both
 * who heard something and when. Reactions set on a listener run inside its handler and let a test
 * add, remove or destroy listeners in the middle of a pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Network/SocketAdapter/GlobalMessageHanlder.h"
#include "Network/SocketAdapter/GlobalService.h"
#include "Network/SocketAdapter/NetworkController.h"
#include "dravo.pb.h"
#include "support/ClientHarness.h"
#include "support/RecordingListener.h"
#include "support/ServerMessages.h"

namespace {

// The room id is a fixed 1, because journal lines name only the command. That command number is
// what tells the envelopes of a test apart.
std::string caoCommand(CaoCommand command) {
    return ServerMessages::envelope(CAORUA_CMD, ServerMessages::cao(command, 1));
}

// Journal line of listener `name` hearing the Cào envelope of `command`.
std::string heard(const std::string& name, int command) { return name + " onCaoMessage " + std::to_string(command); }

// A listener that is not a MessageHandler, writing "<name> envelope <msgType>" into a shared journal.
class BareListener : public MessageDelegate {
public:
    // The journal is borrowed, not owned, and must outlive the listener.
    BareListener(std::string name, std::vector<std::string>* journal) : name_(std::move(name)), journal_(journal) {}
    // The shared list holds plain pointers, so the listener takes itself off before it is gone.
    // Otherwise a later pass would call a destroyed object.
    ~BareListener() override { GlobalService::RemoveMessageListener(this); }

    void onMessage(google::protobuf::Message* message) override {
        // The cast relies on onMessage being handed the whole envelope, not the area message
        // inside it.
        journal_->push_back(name_ + " envelope " + std::to_string(static_cast<DravoMessage*>(message)->msgtype()));
    }
    // Events leave no trace in the journal, so a bare listener shows up there through envelopes
    // only.
    void onConnectionFail() override {}
    void onDisconnected() override {}
    void onConnectOK() override {}

private:
    std::string name_;
    std::vector<std::string>* journal_;
};

// Logs in, then lists A, B and C in that order behind whatever the log-in listed. Expected
// journals rely on this order.
class DeliveryTest : public ::testing::Test {
protected:
    void SetUp() override {
        client.connect();
        for (RecordingListener* listener : {&a, &b, &c}) GlobalService::AddMessageListener(listener);
    }

    // Queues Cào envelopes of commands 2, 3 and 4 from the host's side.
    void queueThree() {
        for (CaoCommand command : {CAO_START, CAO_GET_CARD, CAO_RELOAD})
            client.host().deliverEnvelope(caoCommand(command));
    }

    static std::vector<MessageDelegate*> listed() { return GlobalMessageHanlder::shareInstance()->getListeners(); }

    ClientHarness client;
    // Declared before the listeners that point to it, so it is built before them and destroyed
    // after them.
    std::vector<std::string> journal;
    RecordingListener a{"A", &journal};
    RecordingListener b{"B", &journal};
    RecordingListener c{"C", &journal};
};

// The disconnect is queued before the three envelopes and still arrives after them. Within the
// events the arrival order holds: the disconnect reaches A, B and C before the connection failure
// reaches A.
TEST_F(DeliveryTest, EnvelopesInArrivalOrderToEveryListenerThenTheEvents) {
    client.host().deliverDisconnected();
    queueThree();
    client.host().deliverConnectionFailed();
    client.step();

    EXPECT_EQ(journal, (std::vector<std::string>{
                           heard("A", 2), heard("B", 2), heard("C", 2), heard("A", 3), heard("B", 3), heard("C", 3),
                           heard("A", 4), heard("B", 4), heard("C", 4), "A onDisconnected", "B onDisconnected",
                           "C onDisconnected", "A onConnectionFail", "B onConnectionFail", "C onConnectionFail"}));
    journal.clear();
    // A second frame with nothing new must stay silent, which shows that the first one emptied
    // both queues.
    client.step();
    EXPECT_TRUE(journal.empty());
}

TEST_F(DeliveryTest, ABareListenerAmongHandlersHearsEveryEnvelopeInItsTurn) {
    // Clears the fixture's listeners too, so the list is exactly A, X, B and the position of X
    // between two handlers can be checked.
    GlobalMessageHanlder::shareInstance()->RemoveAllMessageListener();
    BareListener bare{"X", &journal};
    GlobalService::AddMessageListener(&a);
    GlobalService::AddMessageListener(&bare);
    GlobalService::AddMessageListener(&b);
    client.host().deliverEnvelope(caoCommand(CAO_START));
    client.host().deliverEnvelope(ServerMessages::typeOnly(PING_CMD));
    client.step();

    // The handlers hear the Cào envelope through their area handler and the ping answer not at all.
    EXPECT_EQ(journal, (std::vector<std::string>{heard("A", 2), "X envelope " + std::to_string(CAORUA_CMD),
                                                 heard("B", 2), "X envelope " + std::to_string(PING_CMD)}));
}

// AddMessageListener does not look for duplicates. A now has two entries, and each one gets both
// the envelope and the event.
TEST_F(DeliveryTest, AListenerAddedTwiceHearsEverythingTwice) {
    GlobalService::AddMessageListener(&a);
    client.host().deliverEnvelope(caoCommand(CAO_START));
    client.host().deliverDisconnected();
    client.step();

    EXPECT_EQ(a.heard(),
              (std::vector<std::string>{"onCaoMessage 2", "onCaoMessage 2", "onDisconnected", "onDisconnected"}));
}

TEST_F(DeliveryTest, AListenerAddedDuringAPassHearsTheCurrentEnvelopeAfterTheOthers) {
    RecordingListener late{"D", &journal};
    // The reaction gets the journal line just heard. Comparing it with A's first line adds D once;
    // without the test, A's second envelope would add D again and D would hear it twice.
    a.setReaction([&late](RecordingListener&, const std::string& line) {
        if (line == heard("A", 2)) GlobalService::AddMessageListener(&late);
    });
    client.host().deliverEnvelope(caoCommand(CAO_START));
    client.host().deliverEnvelope(caoCommand(CAO_GET_CARD));
    client.step();

    EXPECT_EQ(journal, (std::vector<std::string>{heard("A", 2), heard("B", 2), heard("C", 2), heard("D", 2),
                                                 heard("A", 3), heard("B", 3), heard("C", 3), heard("D", 3)}));
}

TEST_F(DeliveryTest, AllowRemoveAllInAHandlerEmptiesTheListAfterTheMessagePass) {
    // The request comes from the middle of the first envelope's pass, with a second envelope and
    // an event still waiting in the same frame.
    b.setReaction([](RecordingListener&, const std::string& line) {
        if (line == heard("B", 2)) GlobalMessageHanlder::shareInstance()->allowRemoveAll();
    });
    client.host().deliverEnvelope(caoCommand(CAO_START));
    client.host().deliverEnvelope(caoCommand(CAO_GET_CARD));
    client.host().deliverDisconnected();
    client.step();

    // Both envelopes still reach the whole list; the event of the same frame reaches no one.
    EXPECT_EQ(journal, (std::vector<std::string>{heard("A", 2), heard("B", 2), heard("C", 2), heard("A", 3),
                                                 heard("B", 3), heard("C", 3)}));
    EXPECT_TRUE(listed().empty());
}

// No envelope is queued here, so the removal must not depend on there being a message to deliver.
TEST_F(DeliveryTest, APendingRemoveAllEmptiesTheListOnTheNextFrameWithoutEnvelopes) {
    GlobalMessageHanlder::shareInstance()->allowRemoveAll();
    EXPECT_FALSE(listed().empty());
    client.step();
    EXPECT_TRUE(listed().empty());
}

TEST_F(DeliveryTest, RemovalDuringAPassNeverSkipsOrRepeatsAListener) {
    // B does the removing while it handles command 2. Removing A, which already had its turn,
    // shifts the list, yet C must still hear command 2 exactly once. When B removes itself, C
    // moves into its place and must not be skipped. When C is removed before its turn, it hears
    // nothing at all. When everyone is removed, the pass ends after B and command 3 reaches no
    // one.
    const struct {
        const char* what;
        std::function<void()> removal;  // run by B on the first envelope
        std::vector<std::string> expected;
    } cases[] = {
        {"an earlier one",
         [this] { GlobalService::RemoveMessageListener(&a); },
         {heard("A", 2), heard("B", 2), heard("C", 2), heard("B", 3), heard("C", 3)}},
        {"itself",
         [this] { b.RemoveListener(); },
         {heard("A", 2), heard("B", 2), heard("C", 2), heard("A", 3), heard("C", 3)}},
        {"a later one",
         [this] { GlobalService::RemoveMessageListener(&c); },
         {heard("A", 2), heard("B", 2), heard("A", 3), heard("B", 3)}},
        {"everyone",
         [] { GlobalMessageHanlder::shareInstance()->RemoveAllMessageListener(); },
         {heard("A", 2), heard("B", 2)}},
    };
    for (const auto& test : cases) {
        // The previous case left the list short, so it is rebuilt as A, B, C before each case.
        // Setting B's reaction again also replaces the removal of the case before.
        GlobalMessageHanlder::shareInstance()->RemoveAllMessageListener();
        for (RecordingListener* listener : {&a, &b, &c}) GlobalService::AddMessageListener(listener);
        journal.clear();
        b.setReaction([&test](RecordingListener&, const std::string& line) {
            if (line == heard("B", 2)) test.removal();
        });
        client.host().deliverEnvelope(caoCommand(CAO_START));
        client.host().deliverEnvelope(caoCommand(CAO_GET_CARD));
        client.step();

        EXPECT_EQ(journal, test.expected) << "removing " << test.what;
    }
}

// D is listed last, so B destroys it before its turn in the very pass that is running. D must be
// missing from the rest of that pass and from the event pass that follows in the same frame.
TEST_F(DeliveryTest, AListenerDestroyedByAHandlerIsNotCalledAgain) {
    auto doomed = std::make_unique<RecordingListener>("D", &journal);
    GlobalService::AddMessageListener(doomed.get());
    b.setReaction([&doomed](RecordingListener&, const std::string& line) {
        if (line == heard("B", 2)) doomed.reset();
    });
    client.host().deliverEnvelope(caoCommand(CAO_START));
    client.host().deliverDisconnected();
    client.step();

    EXPECT_EQ(journal, (std::vector<std::string>{heard("A", 2), heard("B", 2), heard("C", 2), "A onDisconnected",
                                                 "B onDisconnected", "C onDisconnected"}));
}

// A feeds new input from inside its own handler. The running frame must finish with only the
// envelope it started with, and the next frame must deliver the late envelope first and then the
// late disconnect.
TEST_F(DeliveryTest, AnEnvelopeArrivingDuringThePassWaitsForTheNextFrame) {
    const std::string later = caoCommand(CAO_STOP);
    a.setReaction([&later](RecordingListener&, const std::string& line) {
        // Limits the reaction to the first envelope. Without this return, hearing command 5 in the
        // next frame would queue yet another envelope and disconnect.
        if (line != heard("A", 2)) return;
        // The queues are not held while handlers run, so this does not block.
        NetworkController::sharedNetworkController()->onReceivedByte(
            reinterpret_cast<const unsigned char*>(later.data()), static_cast<int>(later.size()));
        NetworkController::sharedNetworkController()->onDisconnect();
    });
    client.host().deliverEnvelope(caoCommand(CAO_START));
    client.step();
    EXPECT_EQ(journal, (std::vector<std::string>{heard("A", 2), heard("B", 2), heard("C", 2)}));

    journal.clear();
    client.step();
    EXPECT_EQ(journal, (std::vector<std::string>{heard("A", 5), heard("B", 5), heard("C", 5), "A onDisconnected",
                                                 "B onDisconnected", "C onDisconnected"}));
}

}  // namespace
