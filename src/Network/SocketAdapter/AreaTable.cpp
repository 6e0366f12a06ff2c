#include "Network/SocketAdapter/AreaTable.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "Network/SocketAdapter/MessageHandler.h"
#include "dravo.pb.h"
#include "engine/Log.h"

namespace {

template <class AreaClass, void (MessageHandler::*Handler)(AreaClass*)>
void callHandler(MessageHandler& handler, google::protobuf::Message* area) {
    (handler.*Handler)(static_cast<AreaClass*>(area));
}

struct AreaRow {
    const google::protobuf::Descriptor* (*type)();
    std::initializer_list<DravoCommand> msgTypes;
    AreaTable::HandlerCall call;
};

// One row per area: its class, the msgTypes it is served under and the handler. The ping answer,
// TAI_XIU_CMD (the Tài Xỉu area travels under MINI_GAME_CMD) and INTERNAL_CMD have no row.
const AreaRow kRows[] = {
    {&LoginMessage::descriptor, {LOGIN_CMD}, &callHandler<LoginMessage, &MessageHandler::onLoginMessage>},
    {&SystemMessage::descriptor, {SYSTEM_CMD}, &callHandler<SystemMessage, &MessageHandler::onSystemMessage_1>},
    {&PlayerMessage::descriptor, {PLAYER_CMD}, &callHandler<PlayerMessage, &MessageHandler::onPlayerMessage>},
    {&PaymentMessage::descriptor, {PAYMENT_CMD}, &callHandler<PaymentMessage, &MessageHandler::onPaymentMessage>},
    {&TLMessage::descriptor,
     {TL_DL_CMD, TL_CMD, TL_NAT_CMD, TL_DL_AT_CMD},
     &callHandler<TLMessage, &MessageHandler::onTienLenMessage>},
    {&MBMessage::descriptor, {MB_CMD}, &callHandler<MBMessage, &MessageHandler::onMauBinhMessage>},
    {&CatteMessage::descriptor, {CATTE_CMD}, &callHandler<CatteMessage, &MessageHandler::onCatteMessage>},
    {&CaoMessage::descriptor, {CAORUA_CMD, CAOCAI_CMD}, &callHandler<CaoMessage, &MessageHandler::onCaoMessage>},
    {&SlotMachineMessage::descriptor,
     {SLOT_MACHINE_CMD},
     &callHandler<SlotMachineMessage, &MessageHandler::onSlotMachineMessage>},
    {&EventMessage::descriptor, {EVENT_CMD}, &callHandler<EventMessage, &MessageHandler::onEventMessage>},
    {&MiniPokerMessage::descriptor,
     {MINI_POKER_CMD},
     &callHandler<MiniPokerMessage, &MessageHandler::onMiniPokerMessage>},
    {&ThreePairMessage::descriptor,
     {THREE_PAIR_CMD},
     &callHandler<ThreePairMessage, &MessageHandler::onThreePairMessage>},
    {&MiniGameMessage::descriptor, {MINI_GAME_CMD}, &callHandler<MiniGameMessage, &MessageHandler::onTaiXiuMessage>},
    {&ChatMessage::descriptor, {CHAT_CMD}, &callHandler<ChatMessage, &MessageHandler::onChatMessage>},
    {&FreeCoinMessage::descriptor, {FREE_COIN_CMD}, &callHandler<FreeCoinMessage, &MessageHandler::onFreeCoinMessage>},
};

int largestMsgType() {
    const google::protobuf::EnumDescriptor* commands = DravoCommand_descriptor();
    int largest = 0;
    for (int i = 0; i < commands->value_count(); ++i) largest = std::max(largest, commands->value(i)->number());
    return largest;
}

}  // namespace

const AreaTable& AreaTable::shared() {
    static const AreaTable table;
    return table;
}

AreaTable::AreaTable() : byMsgType_(static_cast<size_t>(largestMsgType()) + 1, nullptr) {
    const google::protobuf::Descriptor* envelope = DravoMessage::descriptor();
    // Reserved first: byMsgType_ points into areas_.
    areas_.reserve(std::size(kRows));
    for (const AreaRow& row : kRows) {
        const google::protobuf::Descriptor* type = row.type();
        const google::protobuf::FieldDescriptor* field = nullptr;
        for (int i = 0; i < envelope->field_count() && field == nullptr; ++i) {
            if (envelope->field(i)->message_type() == type) field = envelope->field(i);
        }
        if (field == nullptr) {
            engine::Log::format("AreaTable: no envelope field carries %s; left out", type->full_name().c_str());
            continue;
        }
        areas_.push_back(Area{field, type, row.call});
        for (DravoCommand msgType : row.msgTypes) byMsgType_[static_cast<size_t>(msgType)] = &areas_.back();
    }
}

const AreaTable::Area* AreaTable::forMsgType(int msgType) const {
    if (msgType < 0 || static_cast<size_t>(msgType) >= byMsgType_.size()) return nullptr;
    return byMsgType_[static_cast<size_t>(msgType)];
}

const AreaTable::Area* AreaTable::forClass(const google::protobuf::Descriptor* type) const {
    for (const Area& area : areas_) {
        if (area.type == type) return &area;
    }
    return nullptr;
}

google::protobuf::Message* AreaTable::areaMessageOf(DravoMessage& envelope) const {
    const Area* area = forMsgType(envelope.msgtype());
    if (area == nullptr) return nullptr;
    const google::protobuf::Reflection* reflection = envelope.GetReflection();
    if (!reflection->HasField(envelope, area->field)) return nullptr;
    return reflection->MutableMessage(&envelope, area->field);
}

bool AreaTable::lacksAreaMessage(const DravoMessage& envelope) const {
    const Area* area = forMsgType(envelope.msgtype());
    return area != nullptr && !envelope.GetReflection()->HasField(envelope, area->field);
}

bool AreaTable::attach(DravoMessage& envelope, google::protobuf::Message* area) const {
    const Area* found = forClass(area->GetDescriptor());
    if (found == nullptr) return false;
    envelope.GetReflection()->SetAllocatedMessage(&envelope, area, found->field);
    return true;
}
