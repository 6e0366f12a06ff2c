/*
 * Turns answers written for one fixed player into answers for another account, using protobuf
 * reflection so that new message types need no code here. The walk goes through each reply and its
 * nested messages, picks the set fields whose names mark them as a user id or user name, and
 * replaces a value only where it equals the demo player's.
 */
#include "DemoReplies.h"

#include <string>

#include "login.pb.h"

namespace {

// A field that names a player: by id or by user name.
bool namesAPlayer(const google::protobuf::FieldDescriptor* field) {
    // The name is lowered but keeps its underscores: "winnerUserId" matches by its "userid",
    // "user_id" does not. "uid" has to be the whole name.
    const std::string& name = field->lowercase_name();
    return name == "uid" || name.find("userid") != std::string::npos;
}

bool namesAUser(const google::protobuf::FieldDescriptor* field) {
    return field->lowercase_name() == "username" || field->lowercase_name() == "user";
}

// The value is checked as well as the field, because the same fields also carry the opponents'
// ids: for account 5 a list of 1, 2, 3 becomes 5, 2, 3. The last branch is reached by repeated
// int32 fields alone, as the first one takes the single ones.
void readdressIds(google::protobuf::Message* message, const google::protobuf::FieldDescriptor* field, int userId) {
    const google::protobuf::Reflection* reflection = message->GetReflection();
    if (field->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_INT32 && !field->is_repeated()) {
        if (reflection->GetInt32(*message, field) == kDemoUserId) reflection->SetInt32(message, field, userId);
    } else if (field->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_INT64 && !field->is_repeated()) {
        if (reflection->GetInt64(*message, field) == kDemoUserId) reflection->SetInt64(message, field, userId);
    } else if (field->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_INT32) {
        for (int i = 0; i < reflection->FieldSize(*message, field); ++i) {
            if (reflection->GetRepeatedInt32(*message, field, i) == kDemoUserId)
                reflection->SetRepeatedInt32(message, field, i, userId);
        }
    }
}

void readdressName(google::protobuf::Message* message, const google::protobuf::FieldDescriptor* field) {
    const google::protobuf::Reflection* reflection = message->GetReflection();
    if (field->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_STRING && !field->is_repeated() &&
        reflection->GetString(*message, field) == kDemoUserName) {
        reflection->SetString(message, field, kDemoNameUserName);
    }
}

}  // namespace

void fillDemoPlayer(PlayerInfo* player) {
    player->set_userid(kDemoUserId);
    player->set_username(kDemoUserName);
    player->set_free_money(kDemoGold);
    player->set_paid_money(0);
}

int demoAccountOf(const LoginRequest& request) {
    return request.accounttype() == USER_PASS && request.openid() == kDemoNameUserName ? kDemoNameUserId : kDemoUserId;
}

void addressTo(Replies& replies, int userId) {
    // The answers already carry this id.
    if (userId == kDemoUserId) return;
    for (DravoMessage& reply : replies) {
        forEachNested(&reply, [userId](google::protobuf::Message* nested) {
            std::vector<const google::protobuf::FieldDescriptor*> fields;
            // ListFields gives the set fields only, so an id left unset stays unset.
            nested->GetReflection()->ListFields(*nested, &fields);
            for (const google::protobuf::FieldDescriptor* field : fields) {
                if (namesAPlayer(field)) readdressIds(nested, field, userId);
                if (namesAUser(field)) readdressName(nested, field);
            }
        });
    }
}

void forEachNested(google::protobuf::Message* message, const std::function<void(google::protobuf::Message*)>& visit) {
    // The visit comes before the fields are listed, so the walk goes on through whatever the visit
    // has left in the message.
    visit(message);
    const google::protobuf::Reflection* reflection = message->GetReflection();
    std::vector<const google::protobuf::FieldDescriptor*> fields;
    reflection->ListFields(*message, &fields);
    for (const google::protobuf::FieldDescriptor* field : fields) {
        if (field->cpp_type() != google::protobuf::FieldDescriptor::CPPTYPE_MESSAGE) continue;
        if (!field->is_repeated()) {
            // Only set fields are in the list, so MutableMessage opens an existing message here
            // and adds no empty one to the reply.
            forEachNested(reflection->MutableMessage(message, field), visit);
            continue;
        }
        for (int i = 0; i < reflection->FieldSize(*message, field); ++i) {
            forEachNested(reflection->MutableRepeatedMessage(message, field, i), visit);
        }
    }
}
