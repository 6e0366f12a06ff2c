#include "Network/SocketAdapter/MessageHandler.h"

#include "Network/SocketAdapter/GlobalService.h"
#include "dravo.pb.h"

void MessageHandler::onMessage(google::protobuf::Message* message) {
    if (message == nullptr || message->GetDescriptor() != DravoMessage::descriptor()) return;
    auto* envelope = static_cast<DravoMessage*>(message);
    if (lacksAreaMessage(*envelope)) return;
    switch (envelope->msgtype()) {
        case LOGIN_CMD:
            onLoginMessage(envelope->mutable_loginmsg());
            break;
        case SYSTEM_CMD:
            onSystemMessage_1(envelope->mutable_systemmsg());
            break;
        case PLAYER_CMD:
            onPlayerMessage(envelope->mutable_playermsg());
            break;
        case PAYMENT_CMD:
            onPaymentMessage(envelope->mutable_paymentmsg());
            break;
        case TL_DL_CMD:
        case TL_CMD:
        case TL_NAT_CMD:
        case TL_DL_AT_CMD:
            onTienLenMessage(envelope->mutable_tlmsg());
            break;
        case MB_CMD:
            onMauBinhMessage(envelope->mutable_mbmsg());
            break;
        case CATTE_CMD:
            onCatteMessage(envelope->mutable_cattemsg());
            break;
        case CAORUA_CMD:
        case CAOCAI_CMD:
            onCaoMessage(envelope->mutable_caomsg());
            break;
        case SLOT_MACHINE_CMD:
            onSlotMachineMessage(envelope->mutable_slotmachinemsg());
            break;
        case EVENT_CMD:
            onEventMessage(envelope->mutable_eventmsg());
            break;
        case MINI_POKER_CMD:
            onMiniPokerMessage(envelope->mutable_minipokermsg());
            break;
        case THREE_PAIR_CMD:
            onThreePairMessage(envelope->mutable_threepairmsg());
            break;
        case MINI_GAME_CMD:
            onTaiXiuMessage(envelope->mutable_minigamemsg());
            break;
        case CHAT_CMD:
            onChatMessage(envelope->mutable_chatmsg());
            break;
        case FREE_COIN_CMD:
            onFreeCoinMessage(envelope->mutable_freecoinmsg());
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
