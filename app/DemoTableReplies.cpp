/*
 * Answers the room requests of the card games without naming any game's message type. Protobuf
 * reflection finds the part of the envelope that belongs to a card game, and the answer is built
 * in the same part of a new envelope. The public functions differ only in the room command and in
 * the function that fills the shared message. Answers need a request that carries such a part,
 * which isCardGameRoomRequest can confirm beforehand.
 */
#include "DemoTableReplies.h"

#include "common.pb.h"

namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

constexpr int kDemoRooms = 56;
constexpr int kDemoBets[] = {1000, 5000, 10000};
constexpr int kDemoTurnSeconds = 20;

// Every card game's area has the same head: its command (whose first value means "room command"),
// the room id and the shared room message.
constexpr int kCommandField = 1;
constexpr int kRoomIdField = 2;
constexpr int kCommonField = 3;
constexpr int kRoomCommandValue = 1;

// The card game area the envelope carries, or null.
const FieldDescriptor* cardGameArea(const DravoMessage& envelope) {
    // Looks through the envelope's fields in descriptor order and takes the first that is a set
    // message whose field 3 is a CommonMessage. A new game that keeps this head is found without
    // any change here.
    const Reflection* reflection = envelope.GetReflection();
    const Descriptor* type = envelope.GetDescriptor();
    for (int i = 0; i < type->field_count(); ++i) {
        const FieldDescriptor* field = type->field(i);
        // Scalar fields have no message type and must drop out before the lookup inside that type.
        if (field->message_type() == nullptr || !reflection->HasField(envelope, field)) continue;
        const FieldDescriptor* common = field->message_type()->FindFieldByNumber(kCommonField);
        // Generated message types have one descriptor each, so comparing pointers is enough. This
        // match is also what makes the casts to CommonMessage below valid.
        if (common != nullptr && common->message_type() == CommonMessage::descriptor()) return field;
    }
    return nullptr;
}

const CommonMessage* commonOf(const DravoMessage& envelope) {
    const FieldDescriptor* area = cardGameArea(envelope);
    if (area == nullptr) return nullptr;
    const Message& game = envelope.GetReflection()->GetMessage(envelope, area);
    const FieldDescriptor* common = area->message_type()->FindFieldByNumber(kCommonField);
    // Without this test reflection would return a default message, and an absent room message
    // would look like a real one.
    if (!game.GetReflection()->HasField(game, common)) return nullptr;
    // The pointer leads into the envelope, so it must not outlive it.
    return static_cast<const CommonMessage*>(&game.GetReflection()->GetMessage(game, common));
}

// An answer in the request's game and area, with its room command filled by `fill`.
template <class Fill>
Replies roomAnswer(const DravoMessage& request, CommonCommand command, Fill fill) {
    // The request must have a card game area, since `area` is used without a null test. Its game
    // must also follow the shared head: an enum with a value 1 in field 1 and an int32 in field 2.
    DravoMessage answer;
    answer.set_msgtype(request.msgtype());
    const FieldDescriptor* area = cardGameArea(request);
    Message* game = answer.GetReflection()->MutableMessage(&answer, area);
    const Descriptor* type = area->message_type();
    const Reflection* reflection = game->GetReflection();
    const FieldDescriptor* commandField = type->FindFieldByNumber(kCommandField);
    reflection->SetEnum(game, commandField, commandField->enum_type()->FindValueByNumber(kRoomCommandValue));
    reflection->SetInt32(game, type->FindFieldByNumber(kRoomIdField), kDemoRoom);
    auto* common = static_cast<CommonMessage*>(reflection->MutableMessage(game, type->FindFieldByNumber(kCommonField)));
    common->set_command(command);
    fill(common);
    return {answer};
}

// The three lists are parallel, one entry per bet. Integer division gives each bet 56 / 3 = 18
// rooms.
void fillRoomList(GetListRoomMessage* rooms) {
    rooms->set_roomtype(FREE_MONEY);
    for (int bet : kDemoBets) {
        rooms->add_listbetvalue(bet);
        rooms->add_listuserinroom(3);
        rooms->add_listtotalroom(kDemoRooms / 3);
    }
}

}  // namespace

// False also when the envelope has no card game area or its room message is unset, so it can be
// asked of any request.
bool isCardGameRoomRequest(const DravoMessage& request, CommonCommand command) {
    const CommonMessage* common = commonOf(request);
    return common != nullptr && common->command() == command;
}

Replies cardGameRoomListAnswer(const DravoMessage& request) {
    return roomAnswer(request, GET_LIST_ROOM,
                      [](CommonMessage* common) { fillRoomList(common->mutable_getlistroom()); });
}

Replies cardGameJoinAnswer(const DravoMessage& request) {
    // Play now names no stake: the player gets the lowest.
    const CommonMessage* asked = commonOf(request);
    // A chosen room keeps the stake asked for; any other command that gets here sits down at 1000.
    // The request must hold a room message, because `asked` is read straight away.
    const int bet = asked->command() == JOIN_ROOM ? asked->joinroommsg().betvalue() : kDemoBets[0];
    return roomAnswer(request, JOIN_ROOM, [bet](CommonMessage* common) {
        JoinRoomMessage* join = common->mutable_joinroommsg();
        join->set_type(FREE_MONEY);
        join->set_betvalue(bet);
        join->set_playtime(kDemoTurnSeconds);
        join->set_useridowner(kDemoUserId);
        join->mutable_setting()->set_maxplayer(4);
        PlayerInfo* me = join->add_listplayer();
        fillDemoPlayer(me);
        me->set_position(0);
        me->set_isowner(true);
        for (int position = 1; position < 4; ++position) {
            PlayerInfo* other = join->add_listplayer();
            // Seats 1 to 3 take opponents 0 to 2, as seat 0 is the player's.
            other->set_userid(kDemoOpponents[position - 1]);
            other->set_username(kDemoOpponentNames[position - 1]);
            other->set_free_money(kDemoGold);
            other->set_position(position);
        }
    });
}

Replies cardGameLeaveAnswer(const DravoMessage& request) {
    return roomAnswer(request, LEAVE_ROOM, [](CommonMessage* common) {
        PlayerLeaveRoomResponse* leave = common->mutable_playerleaveroomresponse();
        leave->set_userid(kDemoUserId);
        // The join answer made the player the owner, so leaving has to name another: the first
        // opponent.
        leave->set_newowner(kDemoOpponents[0]);
        fillRoomList(common->mutable_getlistroom());
    });
}

bool isCardGameJoinRequest(const DravoMessage& request, DravoCommand game) {
    return request.msgtype() == game &&
           (isCardGameRoomRequest(request, JOIN_ROOM) || isCardGameRoomRequest(request, AUTO_JOIN_ROOM));
}

// The replies keep the order of `changes`, and an empty list gives none.
Replies cardGameMoneyUpdates(const DravoMessage& request, const std::vector<std::pair<int, int64_t>>& changes) {
    Replies updates;
    for (const auto& [userId, change] : changes) {
        // The pair's names are copied by explicit captures because C++17 lambdas can't capture
        // structured bindings directly.
        const Replies update =
            roomAnswer(request, UPDATE_MONEY_IN_GAME, [userId = userId, change = change](CommonMessage* common) {
                UpdateMoneyInGameMessage* money = common->mutable_updatemoneymsg();
                money->set_userid(userId);
                money->set_moneyupdate(change);
                // Counted from the starting gold each time, so the total reflects this one change
                // and not earlier hands.
                money->set_totalmoney(kDemoGold + change);
                money->set_type(FREE_MONEY);
            });
        updates.insert(updates.end(), update.begin(), update.end());
    }
    return updates;
}
