/*
 * Builds the protobuf messages a game server would send, for tests to feed to the client. The
 * typed builders return one area message with sample values; envelope puts an area message into a
 * DravoMessage and encode turns that into bytes. complete makes a message of a type known only at
 * run time. Problems are reported as test failures that do not stop the test, so the caller still
 * gets a string back.
 */
#include "support/ServerMessages.h"

#include <gtest/gtest.h>

#include <google/protobuf/message.h>

namespace {

using google::protobuf::FieldDescriptor;

// Sets required fields to their default values through reflection. The value does not change, but
// the field now counts as present, which is what protobuf checks: a required number without a
// declared default is sent as 0 instead of being missing. Optional and repeated fields stay unset.
void fillRequired(google::protobuf::Message* message) {
    const google::protobuf::Descriptor* type = message->GetDescriptor();
    const google::protobuf::Reflection* reflection = message->GetReflection();
    for (int i = 0; i < type->field_count(); ++i) {
        const FieldDescriptor* field = type->field(i);
        if (!field->is_required()) continue;
        switch (field->cpp_type()) {
            case FieldDescriptor::CPPTYPE_MESSAGE:
                // MutableMessage marks the nested message as present even if it has no required
                // fields; the recursion then fills those it has.
                fillRequired(reflection->MutableMessage(message, field));
                break;
            case FieldDescriptor::CPPTYPE_INT32:
                reflection->SetInt32(message, field, field->default_value_int32());
                break;
            case FieldDescriptor::CPPTYPE_INT64:
                reflection->SetInt64(message, field, field->default_value_int64());
                break;
            case FieldDescriptor::CPPTYPE_UINT32:
                reflection->SetUInt32(message, field, field->default_value_uint32());
                break;
            case FieldDescriptor::CPPTYPE_UINT64:
                reflection->SetUInt64(message, field, field->default_value_uint64());
                break;
            case FieldDescriptor::CPPTYPE_DOUBLE:
                reflection->SetDouble(message, field, field->default_value_double());
                break;
            case FieldDescriptor::CPPTYPE_FLOAT:
                reflection->SetFloat(message, field, field->default_value_float());
                break;
            case FieldDescriptor::CPPTYPE_BOOL:
                reflection->SetBool(message, field, field->default_value_bool());
                break;
            case FieldDescriptor::CPPTYPE_ENUM:
                // Without a declared default this is the first value listed in the enum, which
                // need not be 0.
                reflection->SetEnum(message, field, field->default_value_enum());
                break;
            case FieldDescriptor::CPPTYPE_STRING:
                // Covers bytes fields too, since they share this C++ type.
                reflection->SetString(message, field, field->default_value_string());
                break;
        }
    }
}

}  // namespace

// Finds the field for the area by its type, so callers need not name it. msgType is not compared
// with the area, so the caller has to pass a matching pair. When no field has that type, the test
// fails and the result is an empty string.
std::string ServerMessages::envelope(int msgType, const google::protobuf::Message& area) {
    DravoMessage message;
    message.set_msgtype(static_cast<DravoCommand>(msgType));
    const google::protobuf::Descriptor* type = DravoMessage::descriptor();
    for (int i = 0; i < type->field_count(); ++i) {
        const FieldDescriptor* field = type->field(i);
        // message_type() is null for fields that hold no message, so these never match.
        // Descriptors are compared by address, which works because generated types share one
        // descriptor each. If several fields had the same type, the first declared would be used.
        if (field->message_type() == area.GetDescriptor()) {
            message.GetReflection()->MutableMessage(&message, field)->CopyFrom(area);
            return encode(message);
        }
    }
    ADD_FAILURE() << "no envelope field holds " << area.GetDescriptor()->full_name();
    return std::string();
}

std::string ServerMessages::typeOnly(int msgType) {
    DravoMessage message;
    message.set_msgtype(static_cast<DravoCommand>(msgType));
    return encode(message);
}

// The bytes are the bare message without a frame; LoopbackTestServer::answer frames its replies
// itself.
std::string ServerMessages::encode(const DravoMessage& envelope) {
    std::string bytes;
    if (!envelope.SerializeToString(&bytes)) ADD_FAILURE() << "incomplete envelope: " << envelope.ShortDebugString();
    return bytes;
}

// The factory knows only types compiled into the program, so type must be the descriptor of a
// generated class. GetPrototype returns a shared constant object, and New() makes a separate one
// that the caller owns.
std::unique_ptr<google::protobuf::Message> ServerMessages::complete(const google::protobuf::Descriptor* type) {
    std::unique_ptr<google::protobuf::Message> message(
        google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
    fillRequired(message.get());
    return message;
}

CaoMessage ServerMessages::cao(CaoCommand command, int roomId) {
    CaoMessage message;
    message.set_command(command);
    message.set_roomid(roomId);
    return message;
}

// Two commands are set: the outer one announces a common message, the inner one says which. The
// three lists run in parallel, one entry of each per bet.
TLMessage ServerMessages::roomList(MoneyType type, int bets, int64_t betStep) {
    TLMessage message;
    message.set_command(TL_COMMON);
    message.set_roomid(-1);
    CommonMessage* common = message.mutable_commonmsg();
    common->set_command(GET_LIST_ROOM);
    GetListRoomMessage* rooms = common->mutable_getlistroom();
    rooms->set_roomtype(type);
    for (int i = 0; i < bets; ++i) {
        // With bets = 3 and betStep = 100 the rows are bet 100 with 0 rooms and 0 users, 200 with
        // 1 and 2, and 300 with 2 and 4. The first row therefore always shows a bet without rooms.
        rooms->add_listbetvalue(betStep * (i + 1));
        rooms->add_listtotalroom(i);
        rooms->add_listuserinroom(2 * i);
    }
    return message;
}

// The room has 2 of 4 seats taken, no game running and no password; a test that needs a full or
// locked room changes the returned message.
PlayerMessage ServerMessages::invitation(int game, int roomId, MoneyType type, int64_t bet) {
    PlayerMessage message;
    message.set_command(INVITE_PLAY_GAME);
    InvitePlayGameResponse* answer = message.mutable_inviteplaygameresponse();
    answer->set_friendname("Minh");
    RoomInfo* room = answer->mutable_roominfo();
    room->set_roomid(roomId);
    room->set_maxplayer(4);
    room->set_curplayer(2);
    room->set_isplaying(false);
    room->set_ispassword(false);
    room->set_money(bet);
    room->set_gameid(game);
    room->set_type(type);
    return message;
}

// userId becomes the only player listed, at position 0 of a table for four. Repeated mutable_
// calls return the same nested message, so each line adds to what the earlier ones set.
CatteMessage ServerMessages::catteJoin(int roomId, int userId) {
    CatteMessage joined;
    joined.set_command(CATTE_COMMON);
    joined.set_roomid(roomId);
    joined.mutable_commonmsg()->set_command(JOIN_ROOM);
    joined.mutable_commonmsg()->mutable_joinroommsg()->mutable_setting()->set_maxplayer(4);
    PlayerInfo* me = joined.mutable_commonmsg()->mutable_joinroommsg()->add_listplayer();
    me->set_userid(userId);
    me->set_username("Lan");
    me->set_position(0);
    return joined;
}

// total and change are stored as given and neither is worked out from the other, so the caller
// keeps them consistent: 1000 reduced by 300 is passed as 700 and -300.
SystemMessage ServerMessages::moneyUpdate(MoneyType type, int64_t total, int64_t change) {
    SystemMessage message;
    message.set_command(UPDATE_MONEY);
    UpdateMoneyResponse* update = message.mutable_moneyresponse();
    update->set_type(type);
    update->set_totalmoney(total);
    update->set_money(change);
    return message;
}
