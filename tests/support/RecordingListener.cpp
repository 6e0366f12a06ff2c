/*
 * Turns each handler call into one text record. The area handlers reduce their message to its
 * command number through recordArea(), and record() then stores the result twice: bare in the
 * listener's own list, and with the listener's name in front in the journal, which may be shared.
 * Message contents other than the command are not kept, and the message pointer is not held after
 * the call.
 */
#include "support/RecordingListener.h"

#include "dravo.pb.h"

// Runs for a listener that no test registered as well.
RecordingListener::~RecordingListener() { RemoveListener(); }

std::vector<std::string> RecordingListener::heard() const { return heard_; }

// A null journal is allowed: the call is then kept only in heard_. For a listener named "A",
// "onCaoMessage 3" goes to heard_ as it is and to the journal as "A onCaoMessage 3".
void RecordingListener::record(const std::string& what) {
    const std::string line = name_ + " " + what;
    heard_.push_back(what);
    if (journal_ != nullptr) journal_->push_back(line);
    // Comes last, so a reaction that reads heard() or the journal already finds this call there.
    if (reaction_) reaction_(*this, line);
}

void RecordingListener::recordArea(const char* handler, int command) {
    record(std::string(handler) + " " + std::to_string(command));
}

void RecordingListener::onLoginMessage(LoginMessage* message) { recordArea("onLoginMessage", message->command()); }

void RecordingListener::onSystemMessage_1(SystemMessage* message) {
    recordArea("onSystemMessage_1", message->command());
}

void RecordingListener::onPlayerMessage(PlayerMessage* message) { recordArea("onPlayerMessage", message->command()); }

void RecordingListener::onTienLenMessage(TLMessage* message) { recordArea("onTienLenMessage", message->command()); }

void RecordingListener::onPaymentMessage(PaymentMessage* message) {
    recordArea("onPaymentMessage", message->command());
}

void RecordingListener::onMauBinhMessage(MBMessage* message) { recordArea("onMauBinhMessage", message->command()); }

void RecordingListener::onCatteMessage(CatteMessage* message) { recordArea("onCatteMessage", message->command()); }

void RecordingListener::onCaoMessage(CaoMessage* message) { recordArea("onCaoMessage", message->command()); }

void RecordingListener::onEventMessage(EventMessage* message) { recordArea("onEventMessage", message->command()); }

void RecordingListener::onSlotMachineMessage(SlotMachineMessage* message) {
    recordArea("onSlotMachineMessage", message->command());
}

void RecordingListener::onMiniPokerMessage(MiniPokerMessage* message) {
    recordArea("onMiniPokerMessage", message->command());
}

void RecordingListener::onThreePairMessage(ThreePairMessage* message) {
    recordArea("onThreePairMessage", message->command());
}

void RecordingListener::onTaiXiuMessage(MiniGameMessage* message) { recordArea("onTaiXiuMessage", message->command()); }

void RecordingListener::onChatMessage(ChatMessage* message) { recordArea("onChatMessage", message->command()); }

void RecordingListener::onFreeCoinMessage(FreeCoinMessage* message) {
    recordArea("onFreeCoinMessage", message->command());
}
