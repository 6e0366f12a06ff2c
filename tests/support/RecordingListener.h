#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Network/SocketAdapter/MessageHandler.h"

// A message listener for delivery and dispatch tests. It overrides every area handler and the
// connection events and writes one line per call into a journal that several listeners may share:
// "<name> <handler> <area command>" ("A onCaoMessage 3") or "<name> <event>" ("A onDisconnected").
// It is not registered until a test registers it.
class RecordingListener : public MessageHandler {
public:
    // Runs after each recorded call, with the journal line (to act during a delivery pass).
    using Reaction = std::function<void(RecordingListener& listener, const std::string& line)>;

    RecordingListener(std::string name, std::vector<std::string>* journal)
        : name_(std::move(name)), journal_(journal) {}
    ~RecordingListener() override;

    void setReaction(Reaction reaction) { reaction_ = std::move(reaction); }
    const std::string& name() const { return name_; }
    // The journal lines this listener wrote, without its name.
    std::vector<std::string> heard() const;

    void onConnectionFail() override { record("onConnectionFail"); }
    void onDisconnected() override { record("onDisconnected"); }
    void onConnectOK() override { record("onConnectOK"); }

    void onLoginMessage(LoginMessage* message) override;
    void onSystemMessage_1(SystemMessage* message) override;
    void onPlayerMessage(PlayerMessage* message) override;
    void onTienLenMessage(TLMessage* message) override;
    void onPaymentMessage(PaymentMessage* message) override;
    void onMauBinhMessage(MBMessage* message) override;
    void onCatteMessage(CatteMessage* message) override;
    void onCaoMessage(CaoMessage* message) override;
    void onEventMessage(EventMessage* message) override;
    void onSlotMachineMessage(SlotMachineMessage* message) override;
    void onMiniPokerMessage(MiniPokerMessage* message) override;
    void onThreePairMessage(ThreePairMessage* message) override;
    void onTaiXiuMessage(MiniGameMessage* message) override;
    void onChatMessage(ChatMessage* message) override;
    void onFreeCoinMessage(FreeCoinMessage* message) override;

private:
    void record(const std::string& what);
    void recordArea(const char* handler, int command);

    std::string name_;
    std::vector<std::string>* journal_;
    std::vector<std::string> heard_;
    Reaction reaction_;
};
