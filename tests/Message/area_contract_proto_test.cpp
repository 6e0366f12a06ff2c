// What the envelope and the shared records rely on in the other areas' messages: every area message
// starts with its required command (a card game's also with roomId and commonMsg), and the fields
// that carry shared records have the numbers, labels and types the protocol fixes.
#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>

#include "dravo.pb.h"

using google::protobuf::Descriptor;
using google::protobuf::DescriptorPool;
using google::protobuf::FieldDescriptor;

namespace {

// The generated pool builds a file's descriptors on first use; the envelope's file brings in all.
const DescriptorPool* pool() {
    // The returned descriptor is ignored. The call is made for its effect, so that the envelope's
    // file and its imports are built before a message is looked up by name.
    DravoMessage::descriptor();
    return DescriptorPool::generated_pool();
}

// "name=number label type"; a field the pool lacks reads "missing".
std::string describe(const std::string& message, const std::string& field) {
    // The pool is searched by full name, so the bare names in the tables reach only messages
    // declared at the top level and outside a package; a nested one would have to be written
    // "Outer.Inner".
    const Descriptor* type = pool()->FindMessageTypeByName(message);
    // A miss comes back as text instead of stopping the test. It cannot equal an expected row, so
    // the failure message itself says what is absent and the remaining rows still run.
    if (!type) return "no message " + message;
    const FieldDescriptor* f = type->FindFieldByName(field);
    if (!f) return field + " missing";
    // Required and repeated are asked for by name and "optional" is what remains, so a field that
    // is neither of the two reads as optional.
    const char* label = f->is_required() ? "required" : f->is_repeated() ? "repeated" : "optional";
    // Messages and enums give their own declared name, because type_name() would only say
    // "message" or "enum" for them. Scalars give their wire type, which keeps int32 and sint32
    // apart although both are int32_t in C++.
    std::string typeName = f->message_type() ? f->message_type()->name()
                           : f->enum_type()  ? f->enum_type()->name()
                                             : f->type_name();
    // For PlayerProfileRequest and "userid" this builds "userid=1 required int32". The tables are
    // compared with it as whole strings, so a change to the spacing or order here breaks every
    // row.
    return field + "=" + std::to_string(f->number()) + " " + label + " " + typeName;
}

// One expected field. The field's name is not stored separately but cut out of the expected text,
// so the name looked up and the name compared cannot drift apart.
struct FieldRow {
    const char* message;
    const char* expected;  // as describe() writes it; the field name comes first
};

// Cuts at the first '=': "friends=2 repeated FriendInfo" gives "friends". Text without '=' comes
// back whole, since find() then returns npos and substr() takes everything.
std::string fieldName(const char* expected) {
    std::string text(expected);
    return text.substr(0, text.find('='));
}

}  // namespace

// Takes the areas from the envelope's own fields instead of a list, so an area message added to
// the envelope is held to the same rule with no change here. Only the extra checks for games
// depend on a fixed set of names.
TEST(AreaContractTest, AreaMessagesStartWithTheirCommand) {
    const Descriptor* envelope = DravoMessage::descriptor();
    // These are message type names, not names of envelope fields. A new card game has to be added
    // here, otherwise its roomId and commonMsg go unchecked while the command checks still pass.
    const std::set<std::string> games{"TLMessage", "MBMessage", "CatteMessage", "CaoMessage", "ThreePairMessage"};
    for (int i = 0; i < envelope->field_count(); ++i) {
        const Descriptor* area = envelope->field(i)->message_type();
        // message_type() is null for an envelope field that is a scalar or an enum; such a field
        // has no command to check.
        if (!area) continue;
        SCOPED_TRACE(area->name());
        // field(0) is the field declared first in the schema, which need not be the one with the
        // lowest number. That is why position, name and number are checked separately.
        const FieldDescriptor* command = area->field(0);
        EXPECT_EQ(command->name(), "command");
        EXPECT_EQ(command->number(), 1);
        EXPECT_TRUE(command->is_required());
        // The next line reads through this pointer, so a command that is not an enum ends the test
        // here, leaving the later areas unchecked. The EXPECT lines above only record a failure
        // and go on.
        ASSERT_NE(command->enum_type(), nullptr);
        // value(0) is the value declared first, which in proto2 is also what an unset command
        // reads as. With a start at 1, a 0 on the wire is not a command.
        EXPECT_EQ(command->enum_type()->value(0)->number(), 1) << "command enumerations start at 1";
        if (games.count(area->name())) {
            // One comparison covers number, label and type together, so making roomId optional
            // fails just as moving it to another number does.
            EXPECT_EQ(describe(area->name(), "roomId"), "roomId=2 required int32");
            EXPECT_EQ(describe(area->name(), "commonMsg"), "commonMsg=3 optional CommonMessage");
        }
    }
}

// Each row pins one field of one message. Renaming a field in the schema shows up as "name
// missing", and a changed number, label or type shows up as two differing texts side by side.
TEST(AreaContractTest, FieldsThatCarrySharedRecords) {
    const FieldRow rows[] = {
        // Player area.
        {"PlayerMessage", "playerProfileRequest=2 optional PlayerProfileRequest"},
        {"PlayerMessage", "playerProfileResponse=3 optional PlayerProfileResponse"},
        {"PlayerMessage", "friendListMessage=4 optional FriendListMessage"},
        {"PlayerMessage", "friendActionResponse=6 optional FriendActionResponse"},
        {"PlayerMessage", "topPlayer=7 optional TopPlayerMessage"},
        {"PlayerMessage", "playerAchivement=8 optional GetPlayerAchivement"},
        {"PlayerMessage", "waitingListResponse=14 optional GetWaitingListResponse"},
        {"PlayerMessage", "invitePlayGameRequest=15 optional InvitePlayGameRequest"},
        {"PlayerMessage", "invitePlayGameResponse=16 optional InvitePlayGameResponse"},
        {"PlayerMessage", "connectSocialAccountMsg=17 optional ConnectSocialAccountMessage"},
        {"PlayerMessage", "settingMsg=21 optional GameSettingMsg"},
        {"PlayerProfileResponse", "playerInfo=1 required PlayerInfo"},
        {"PlayerProfileRequest", "userid=1 required int32"},
        {"PlayerProfileRequest", "gameid=2 optional int32"},
        {"GameSettingMsg", "osType=1 optional DeviceOSType"},
        {"GameSettingMsg", "enableActive=5 optional bool"},
        {"ConnectSocialAccountMessage", "deviceId=1 optional string"},
        {"ConnectSocialAccountMessage", "accountType=2 optional AccountType"},
        {"ConnectSocialAccountMessage", "openid=3 optional string"},
        {"ConnectSocialAccountMessage", "result=4 optional Language"},
        {"InvitePlayGameRequest", "myRoomInfo=1 required RoomInfo"},
        {"InvitePlayGameRequest", "myUserName=2 required string"},
        {"InvitePlayGameResponse", "friendName=1 required string"},
        {"InvitePlayGameResponse", "roomInfo=2 required RoomInfo"},
        {"FriendListMessage", "isOnline=1 required bool"},
        {"FriendListMessage", "friends=2 repeated FriendInfo"},
        {"FriendActionResponse", "actionType=1 required int32"},
        {"FriendActionResponse", "friendId=2 optional int32"},
        {"FriendActionResponse", "isSuccess=3 optional bool"},
        {"FriendActionResponse", "friendInfo=4 optional FriendInfo"},
        {"TopPlayerMessage", "typeTop=1 required int32"},
        {"TopPlayerMessage", "lstPlayer=2 repeated FriendInfo"},
        {"TopPlayerMessage", "lstAchievement=3 repeated GameAchievement"},
        {"GetPlayerAchivement", "userid=1 optional int32"},
        {"GetPlayerAchivement", "achivements=2 repeated GameAchievement"},
        {"GetWaitingListResponse", "type=1 required int32"},
        {"GetWaitingListResponse", "friends=2 repeated FriendInfo"},
        // Events.
        {"EventMessage", "command=1 required EventCommand"},
        {"EventMessage", "getEvents=2 optional GetEventMessage"},
        {"GetEventMessage", "events=1 repeated EventInfo"},
        // Free coins and chat.
        {"FreeCoinMessage", "command=1 required FreeMoneyCommand"},
        {"ChatMessage", "command=1 required ChatCommand"},
        // Card games.
        {"TLMessage", "cardInfo=7 repeated CardInfo"},
        {"TLStartMessage", "mycard=2 optional CardInfo"},
        {"TLMoveMessage", "cardInfo=1 optional CardInfo"},
        {"TLReloadMessage", "cards=1 optional CardInfo"},
        {"MBStartMessage", "mycard=1 optional CardInfo"},
        {"MBMoveMessage", "cardInfo=1 optional CardInfo"},
        {"MBReloadMessage", "cards=1 optional CardInfo"},
        {"MBInfo", "cardInfo=2 optional CardInfo"},
        {"MBInfo", "updateMoney=10 optional UpdateMoneyInGameMessage"},
        {"MBEndMessage", "type=3 optional MoneyType"},
        {"CatteStartMessage", "mycard=2 optional CardInfo"},
        {"CatteMoveMessage", "cardInfo=2 optional CardInfo"},
        {"CatteMoveMessage", "maxCard=6 optional CardInfo"},
        {"CatteReloadMessage", "maxCard=6 optional CardInfo"},
        {"CatteForceFinishMessage", "winInfo=1 optional CardInfo"},
        {"CatteStopMessage", "updateMoneyMsg=3 optional UpdateMoneyInGameMessage"},
        {"CaoGetCardMessage", "card=2 optional CardInfo"},
        {"CaoReloadMessage", "lstInfo=2 repeated CardInfo"},
        {"CaoStopMessage", "updateMoneyMsg=1 repeated UpdateMoneyInGameMessage"},
        {"CaoStopMessage", "cards=2 repeated CardInfo"},
        {"TPStartMessage", "initCards=2 repeated CardInfo"},
        {"TPMoveMessage", "cardInfo=1 optional CardInfo"},
        {"TPReloadMessage", "cards=1 repeated CardInfo"},
        {"TPForceFinishMessage", "winInfo=1 optional CardInfo"},
        {"TPForceFinishMessage", "updateMoneyMsg=3 optional UpdateMoneyInGameMessage"},
        // Tài Xỉu, Mini Poker, slot machine, payment.
        {"MiniGameMessage", "command=1 required MiniGameCommand"},
        {"MiniGameMessage", "topMsg=4 optional MiniGameTopMessage"},
        {"MiniGameTopMessage", "isCurrent=1 optional bool"},
        {"MiniGameTopMessage", "lstPlayer=2 repeated FriendInfo"},
        {"MiniGameTopMessage", "date=3 optional string"},
        {"MiniPokerMessage", "command=1 required MiniPokerCommand"},
        {"SlotMachineMessage", "command=1 required SlotMachineCommand"},
        {"PaymentMessage", "command=1 required PaymentCommand"},
        {"PackageInfo", "telco=3 required Telco"},
        {"VerifyPurchaseRequest", "username=2 required string"},
        {"VerifyPurchaseRequest", "telco=5 optional Telco"},
        {"VerifyPurchaseResponse", "msg=4 optional Language"},
        {"VerifyPurchaseResponse", "type=5 optional MoneyType"},
        {"MiniPokerReward", "moneyType=1 optional MoneyType"},
        {"MiniPokerReward", "textMPType=6 repeated Language"},
    };
    for (const auto& row : rows) {
        // For the row "userid=1 required int32", fieldName() yields "userid" and describe()
        // rebuilds the full text from the schema. The message name is streamed in because the
        // compared text holds only the field, and names such as cardInfo occur in several
        // messages.
        EXPECT_EQ(describe(row.message, fieldName(row.expected)), row.expected) << row.message;
    }
    // The client sets osType in these without a fixed number.
    EXPECT_NE(describe("FreeCoinMessage", "osType").find("optional DeviceOSType"), std::string::npos);
    // Searching for label and type alone lets any number pass. A field that is gone still fails,
    // because "osType missing" does not contain the text and find() returns npos.
    EXPECT_NE(describe("PaymentMessage", "osType").find("optional DeviceOSType"), std::string::npos);
}

// Ties each command name to the number that travels on the wire. Values of these enums that are
// not listed here may change without failing this test.
TEST(AreaContractTest, CommandValuesTheClientUses) {
    struct ValueRow {
        const char* area;  // the area message whose command enumeration holds the value
        const char* value;
        int number;
    };
    const ValueRow rows[] = {
        {"PlayerMessage", "GET_PLAYER_PROFILE", 1},
        {"PlayerMessage", "GET_TOP_PLAYER", 2},
        {"PlayerMessage", "GET_FRIEND_LIST", 3},
        {"PlayerMessage", "FRIEND_ACTION", 4},
        {"PlayerMessage", "GET_PLAYER_ACHIVEMENT", 6},
        {"PlayerMessage", "INVITE_PLAY_GAME", 9},
        {"PlayerMessage", "GET_WAITING_LIST", 10},
        {"PlayerMessage", "CONNECT_SOCIAL_ACCOUNT", 11},
        {"PlayerMessage", "GAME_SETTING", 17},
        {"PlayerMessage", "GET_MONEY_PLAYER", 20},
        {"EventMessage", "GET_LIST_EVENT", 1},
        {"MiniGameMessage", "TAIXIU_TOP", 2},
        {"TLMessage", "TL_COMMON", 1},
        {"TLMessage", "TL_START", 2},
        {"TLMessage", "TL_MOVE", 3},
        {"TLMessage", "TL_FORCE_FINISH", 5},
        {"TLMessage", "TL_RELOAD", 6},
        {"TLMessage", "TL_STOP", 8},
        {"MBMessage", "MB_COMMON", 1},
        {"MBMessage", "MB_START", 2},
        {"MBMessage", "MB_MOVE", 3},
        {"MBMessage", "MB_RELOAD", 4},
        {"MBMessage", "MB_STOP", 5},
        {"MBMessage", "MB_VIEW", 7},
        {"CatteMessage", "CATTE_COMMON", 1},
        {"CatteMessage", "CATTE_START", 2},
        {"CatteMessage", "CATTE_MOVE", 3},
        {"CatteMessage", "CATTE_FORCE_FINISH", 4},
        {"CatteMessage", "CATTE_RELOAD", 5},
        {"CatteMessage", "CATTE_VIEW", 9},
        {"CaoMessage", "CAO_COMMON", 1},
        {"CaoMessage", "CAO_GET_CARD", 3},
        {"CaoMessage", "CAO_RELOAD", 4},
        {"CaoMessage", "CAO_STOP", 5},
        {"CaoMessage", "CAO_VIEW", 6},
        {"ThreePairMessage", "TP_COMMON", 1},
        {"ThreePairMessage", "TP_START", 2},
        {"ThreePairMessage", "TP_MOVE", 3},
        {"ThreePairMessage", "TP_GET", 4},
        {"ThreePairMessage", "TP_FORCE_FINISH", 7},
        {"ThreePairMessage", "TP_RELOAD", 8},
        {"ThreePairMessage", "TP_VIEW", 9},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        // Reaches the enum through the area's command field, so a value is accepted only from the
        // enum that this area really uses. Each row's area must therefore name a message in the
        // pool whose "command" field is an enum.
        const auto* commands = pool()->FindMessageTypeByName(row.area)->FindFieldByName("command")->enum_type();
        const auto* value = commands->FindValueByName(row.value);
        // An unknown name ends the whole test, because the number below cannot be read from a null
        // value; a wrong number is only recorded and the next rows still run.
        ASSERT_NE(value, nullptr) << "not a value of " << commands->name();
        EXPECT_EQ(value->number(), row.number);
    }
    // Looked up by the enum's own name, not through EventMessage, so renaming the enum fails here
    // even if the row for GET_LIST_EVENT still passes.
    ASSERT_NE(pool()->FindEnumTypeByName("EventCommand"), nullptr);
    // The rows only prove that listed values exist; this count also fails when a second event
    // command is added.
    EXPECT_EQ(pool()->FindEnumTypeByName("EventCommand")->value_count(), 1);
}
