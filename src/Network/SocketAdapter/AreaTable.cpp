/*
 * Joins two views of each area: the generated accessors, fixed at compile time in rows(), and the
 * envelope field found through the descriptor when the table is built. The constructor merges them
 * into areas_ and indexes these by msgType. Dispatch looks an area up by msgType and calls its
 * function pointers, while attach looks it up by class and sets the field through reflection.
 * After construction the table is only read.
 */
#include "Network/SocketAdapter/AreaTable.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Network/SocketAdapter/MessageHandler.h"
#include "Utils/PassSafeList.h"
#include "dravo.pb.h"
#include "engine/Log.h"

namespace {

// What a row knows before the descriptor is consulted. `type` is a function, called when the table
// is built; the function pointers are static members of one AreaOf instantiation and carry no
// state.
struct AreaRow {
    const google::protobuf::Descriptor* (*type)();
    std::vector<DravoCommand> msgTypes;
    AreaTable::AreaPresence has;
    AreaTable::AreaAccess in;
    AreaTable::Delivery deliver;
    AreaTable::Offer offer;
};

// One area: its class, the envelope's generated accessors of its field and its handler. Dispatch
// runs once per envelope and listener, so it reads the field through the accessors rather than
// through reflection, which doubled the cost of the incoming road. The table test checks that the
// accessors name the field the envelope's descriptor gives for the class.
template <class AreaClass, bool (DravoMessage::*kHas)() const, AreaClass* (DravoMessage::*kMutable)(),
          void (MessageHandler::*kHandler)(AreaClass*)>
struct AreaOf {
    static bool has(const DravoMessage& envelope) { return (envelope.*kHas)(); }
    static google::protobuf::Message* in(DravoMessage& envelope) {
        // A protobuf mutable_ accessor creates the field when it is absent, so presence is tested
        // first; otherwise merely looking would add an empty area message.
        return has(envelope) ? (envelope.*kMutable)() : nullptr;
    }
    static void deliver(MessageHandler& handler, DravoMessage& envelope) {
        if (has(envelope)) (handler.*kHandler)((envelope.*kMutable)());
    }
    // The pass's inner loop: one call per listener, to the area's handler itself.
    static void offer(DravoMessage& envelope, PassSafeList<MessageDelegate>& listeners) {
        // Unlike in and deliver, this does not test presence: the caller must have done so, or an
        // empty message would be created and offered. It is fetched once, and the listeners of the
        // pass share it.
        AreaClass* message = (envelope.*kMutable)();
        listeners.forEach([&envelope, message](MessageDelegate* listener) {
            // The static_cast relies on isMessageHandler being true only for objects that really
            // are MessageHandlers.
            if (listener->isMessageHandler()) {
                (static_cast<MessageHandler*>(listener)->*kHandler)(message);
            } else {
                listener->onMessage(&envelope);
            }
        });
    }
    static AreaRow row(std::vector<DravoCommand> msgTypes) {
        // The accessors and the handler are template arguments, so every instantiation has its own
        // four functions and a row needs only their plain addresses.
        return {&AreaClass::descriptor, std::move(msgTypes), &has, &in, &deliver, &offer};
    }
};

// One row per area with the msgTypes it is served under. The ping answer, TAI_XIU_CMD (the Tài Xỉu
// area travels under MINI_GAME_CMD) and INTERNAL_CMD have no row.
const std::vector<AreaRow>& rows() {
    using D = DravoMessage;
    using H = MessageHandler;
    // An area may serve several msgTypes: the four TL commands share the TLMessage row, so
    // forMsgType returns the same Area for each of them.
    static const std::vector<AreaRow> kRows = {
        AreaOf<LoginMessage, &D::has_loginmsg, &D::mutable_loginmsg, &H::onLoginMessage>::row({LOGIN_CMD}),
        AreaOf<SystemMessage, &D::has_systemmsg, &D::mutable_systemmsg, &H::onSystemMessage_1>::row({SYSTEM_CMD}),
        AreaOf<PlayerMessage, &D::has_playermsg, &D::mutable_playermsg, &H::onPlayerMessage>::row({PLAYER_CMD}),
        AreaOf<PaymentMessage, &D::has_paymentmsg, &D::mutable_paymentmsg, &H::onPaymentMessage>::row({PAYMENT_CMD}),
        AreaOf<TLMessage, &D::has_tlmsg, &D::mutable_tlmsg, &H::onTienLenMessage>::row(
            {TL_DL_CMD, TL_CMD, TL_NAT_CMD, TL_DL_AT_CMD}),
        AreaOf<MBMessage, &D::has_mbmsg, &D::mutable_mbmsg, &H::onMauBinhMessage>::row({MB_CMD}),
        AreaOf<CatteMessage, &D::has_cattemsg, &D::mutable_cattemsg, &H::onCatteMessage>::row({CATTE_CMD}),
        AreaOf<CaoMessage, &D::has_caomsg, &D::mutable_caomsg, &H::onCaoMessage>::row({CAORUA_CMD, CAOCAI_CMD}),
        AreaOf<SlotMachineMessage, &D::has_slotmachinemsg, &D::mutable_slotmachinemsg, &H::onSlotMachineMessage>::row(
            {SLOT_MACHINE_CMD}),
        AreaOf<EventMessage, &D::has_eventmsg, &D::mutable_eventmsg, &H::onEventMessage>::row({EVENT_CMD}),
        AreaOf<MiniPokerMessage, &D::has_minipokermsg, &D::mutable_minipokermsg, &H::onMiniPokerMessage>::row(
            {MINI_POKER_CMD}),
        AreaOf<ThreePairMessage, &D::has_threepairmsg, &D::mutable_threepairmsg, &H::onThreePairMessage>::row(
            {THREE_PAIR_CMD}),
        AreaOf<MiniGameMessage, &D::has_minigamemsg, &D::mutable_minigamemsg, &H::onTaiXiuMessage>::row(
            {MINI_GAME_CMD}),
        AreaOf<ChatMessage, &D::has_chatmsg, &D::mutable_chatmsg, &H::onChatMessage>::row({CHAT_CMD}),
        AreaOf<FreeCoinMessage, &D::has_freecoinmsg, &D::mutable_freecoinmsg, &H::onFreeCoinMessage>::row(
            {FREE_COIN_CMD}),
    };
    return kRows;
}

// Enum numbers may have gaps and need not be declared in order, so the number of values would not
// do as a bound.
int largestMsgType() {
    const google::protobuf::EnumDescriptor* commands = DravoCommand_descriptor();
    int largest = 0;
    for (int i = 0; i < commands->value_count(); ++i) largest = std::max(largest, commands->value(i)->number());
    return largest;
}

}  // namespace

// One slot more than the largest number, so that number is itself an index: a largest msgType of
// 40 would give slots 0 to 40. Slots no row claims stay null, which forMsgType reports as having
// no handler.
AreaTable::AreaTable() : byMsgType_(static_cast<size_t>(largestMsgType()) + 1, nullptr) {
    const google::protobuf::Descriptor* envelope = DravoMessage::descriptor();
    // Reserved first: byMsgType_ points into areas_.
    areas_.reserve(rows().size());
    for (const AreaRow& row : rows()) {
        const google::protobuf::Descriptor* type = row.type();
        const google::protobuf::FieldDescriptor* field = nullptr;
        for (int i = 0; i < envelope->field_count() && field == nullptr; ++i) {
            // message_type() is null for a field that holds no message, so such fields never
            // match. Descriptors are compared by address, and the first matching field wins.
            if (envelope->field(i)->message_type() == type) field = envelope->field(i);
        }
        if (field == nullptr) {
            engine::Log::format("AreaTable: no envelope field carries %s; left out", type->full_name().c_str());
            // The msgTypes of a row left out keep their null slots, so they are treated like those
            // without a handler.
            continue;
        }
        areas_.push_back(Area{field, type, row.has, row.in, row.deliver, row.offer});
        for (DravoCommand msgType : row.msgTypes) byMsgType_[static_cast<size_t>(msgType)] = &areas_.back();
    }
}

// A linear search is enough for a table this short; the path run for each incoming envelope uses
// the msgType index instead.
const AreaTable::Area* AreaTable::forClass(const google::protobuf::Descriptor* type) const {
    for (const Area& area : areas_) {
        if (area.type == type) return &area;
    }
    return nullptr;
}

google::protobuf::Message* AreaTable::areaMessageOf(DravoMessage& envelope) const {
    const Area* area = forMsgType(envelope.msgtype());
    return area != nullptr ? area->in(envelope) : nullptr;
}

// False also covers a msgType without an area, so it does not prove that an area message is there.
bool AreaTable::lacksAreaMessage(const DravoMessage& envelope) const {
    const Area* area = forMsgType(envelope.msgtype());
    return area != nullptr && !area->has(envelope);
}

// `area` must not be null, since its descriptor is read at once. On false the caller still owns
// it.
bool AreaTable::attach(DravoMessage& envelope, google::protobuf::Message* area) const {
    const Area* found = forClass(area->GetDescriptor());
    if (found == nullptr) return false;
    // Takes the pointer over without copying; a message already in the field is replaced.
    envelope.GetReflection()->SetAllocatedMessage(&envelope, area, found->field);
    return true;
}
