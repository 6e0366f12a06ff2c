#pragma once

#include "Network/SocketAdapter/MessageDelegate.h"

class CaoMessage;
class CatteMessage;
class ChatMessage;
class DravoMessage;
class EventMessage;
class FreeCoinMessage;
class LoginMessage;
struct LoggedInPlayer;
class MBMessage;
class MiniGameMessage;
class MiniPokerMessage;
class PaymentMessage;
class PlayerMessage;
class SlotMachineMessage;
class SystemMessage;
class ThreePairMessage;
class TLMessage;

// The listener base of every controller: hands each envelope to the handler of its area, by
// msgType. A controller overrides the handlers of the areas it serves; the others do nothing, so
// an envelope offered to every listener is acted on only by the controllers of its area.
class MessageHandler : public MessageDelegate {
public:
    MessageHandler() : MessageDelegate(true) {}
    ~MessageHandler() override = default;

    // Final: the delivery pass reaches a handler's area handlers without it (see
    // MessageDelegate::isMessageHandler), so an override would be passed by.
    void onMessage(google::protobuf::Message* message) final;
    void onConnectionFail() override {}
    void onDisconnected() override {}
    void onConnectOK() override {}

    virtual void onLoginMessage(LoginMessage* message) {}
    virtual void onSystemMessage_1(SystemMessage* message) {}
    virtual void onPlayerMessage(PlayerMessage* message) {}
    virtual void onTienLenMessage(TLMessage* message) {}
    virtual void onPaymentMessage(PaymentMessage* message) {}
    virtual void onMauBinhMessage(MBMessage* message) {}
    virtual void onCatteMessage(CatteMessage* message) {}
    virtual void onCaoMessage(CaoMessage* message) {}
    virtual void onEventMessage(EventMessage* message) {}
    virtual void onSlotMachineMessage(SlotMachineMessage* message) {}
    virtual void onMiniPokerMessage(MiniPokerMessage* message) {}
    virtual void onThreePairMessage(ThreePairMessage* message) {}
    virtual void onTaiXiuMessage(MiniGameMessage* message) {}
    virtual void onChatMessage(ChatMessage* message) {}
    virtual void onFreeCoinMessage(FreeCoinMessage* message) {}
    // A log-in answer the log-in controller took, with the player it logged in. What acts on a log-in
    // hears it here, never from the answer itself, which may be a repeat that no log-in awaits.
    virtual void onLogInTaken(const LoggedInPlayer& player) {}

    // Listed once, at the end of the delivery order.
    void RegisterListener();
    void RemoveListener();

    // True for an envelope whose msgType has a handler but which carries no message of that area.
    // Such an envelope is dropped: read as an empty message it would act as the area's first
    // command.
    static bool lacksAreaMessage(const DravoMessage& envelope);
};
