#include "Network/SocketAdapter/MessageHandler.h"

#include <typeinfo>

#include "Network/SocketAdapter/GlobalService.h"
#include "dravo.pb.h"

void MessageHandler::onMessage(google::protobuf::Message* message) {
    // typeid, not the descriptor: this runs once per envelope and listener.
    if (message == nullptr || typeid(*message) != typeid(DravoMessage)) return;
    auto* envelope = static_cast<DravoMessage*>(message);
    // An area message that is absent is never made up (see lacksAreaMessage).
    switch (envelope->msgtype()) {
        case LOGIN_CMD:
            if (envelope->has_loginmsg()) onLoginMessage(envelope->mutable_loginmsg());
            break;
        case SYSTEM_CMD:
            if (envelope->has_systemmsg()) onSystemMessage_1(envelope->mutable_systemmsg());
            break;
        case PLAYER_CMD:
            if (envelope->has_playermsg()) onPlayerMessage(envelope->mutable_playermsg());
            break;
        case PAYMENT_CMD:
            if (envelope->has_paymentmsg()) onPaymentMessage(envelope->mutable_paymentmsg());
            break;
        case TL_DL_CMD:
        case TL_CMD:
        case TL_NAT_CMD:
        case TL_DL_AT_CMD:
            if (envelope->has_tlmsg()) onTienLenMessage(envelope->mutable_tlmsg());
            break;
        case MB_CMD:
            if (envelope->has_mbmsg()) onMauBinhMessage(envelope->mutable_mbmsg());
            break;
        case CATTE_CMD:
            if (envelope->has_cattemsg()) onCatteMessage(envelope->mutable_cattemsg());
            break;
        case CAORUA_CMD:
        case CAOCAI_CMD:
            if (envelope->has_caomsg()) onCaoMessage(envelope->mutable_caomsg());
            break;
        case SLOT_MACHINE_CMD:
            if (envelope->has_slotmachinemsg()) onSlotMachineMessage(envelope->mutable_slotmachinemsg());
            break;
        case EVENT_CMD:
            if (envelope->has_eventmsg()) onEventMessage(envelope->mutable_eventmsg());
            break;
        case MINI_POKER_CMD:
            if (envelope->has_minipokermsg()) onMiniPokerMessage(envelope->mutable_minipokermsg());
            break;
        case THREE_PAIR_CMD:
            if (envelope->has_threepairmsg()) onThreePairMessage(envelope->mutable_threepairmsg());
            break;
        case MINI_GAME_CMD:
            if (envelope->has_minigamemsg()) onTaiXiuMessage(envelope->mutable_minigamemsg());
            break;
        case CHAT_CMD:
            if (envelope->has_chatmsg()) onChatMessage(envelope->mutable_chatmsg());
            break;
        case FREE_COIN_CMD:
            if (envelope->has_freecoinmsg()) onFreeCoinMessage(envelope->mutable_freecoinmsg());
            break;
        default:
            // The ping answer, TAI_XIU_CMD (the Tài Xỉu area travels under MINI_GAME_CMD) and
            // INTERNAL_CMD have no handler.
            break;
    }
}

bool MessageHandler::lacksAreaMessage(const DravoMessage& envelope) {
    switch (envelope.msgtype()) {
        case LOGIN_CMD:
            return !envelope.has_loginmsg();
        case SYSTEM_CMD:
            return !envelope.has_systemmsg();
        case PLAYER_CMD:
            return !envelope.has_playermsg();
        case PAYMENT_CMD:
            return !envelope.has_paymentmsg();
        case TL_DL_CMD:
        case TL_CMD:
        case TL_NAT_CMD:
        case TL_DL_AT_CMD:
            return !envelope.has_tlmsg();
        case MB_CMD:
            return !envelope.has_mbmsg();
        case CATTE_CMD:
            return !envelope.has_cattemsg();
        case CAORUA_CMD:
        case CAOCAI_CMD:
            return !envelope.has_caomsg();
        case SLOT_MACHINE_CMD:
            return !envelope.has_slotmachinemsg();
        case EVENT_CMD:
            return !envelope.has_eventmsg();
        case MINI_POKER_CMD:
            return !envelope.has_minipokermsg();
        case THREE_PAIR_CMD:
            return !envelope.has_threepairmsg();
        case MINI_GAME_CMD:
            return !envelope.has_minigamemsg();
        case CHAT_CMD:
            return !envelope.has_chatmsg();
        case FREE_COIN_CMD:
            return !envelope.has_freecoinmsg();
        default:
            return false;
    }
}

void MessageHandler::RegisterListener() {
    GlobalService::RemoveMessageListener(this);
    GlobalService::AddMessageListener(this);
}

void MessageHandler::RemoveListener() { GlobalService::RemoveMessageListener(this); }
