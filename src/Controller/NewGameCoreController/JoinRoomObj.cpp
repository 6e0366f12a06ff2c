/*
 * Turns the join answer into a model that other code can keep after the message is gone. create
 * hands the message to convert, and parse copies the plain values, then builds one SettingInfoObj
 * and one PlayerInfoObj for each occupied seat. Nested objects are reference counted: parse gives
 * up its own reference once the model holds them.
 */
#include "Controller/NewGameCoreController/JoinRoomObj.h"

#include "Controller/NewGameCoreController/SettingInfoObj.h"
#include "Utils/WireList.h"
#include "common.pb.h"
#include "engine/Log.h"

namespace {

// The server lists an empty seat with user id -1.
constexpr int kEmptySeatUserId = -1;

}  // namespace

JoinRoomObj* JoinRoomObj::create(google::protobuf::Message* message) {
    auto* join = new JoinRoomObj();
    join->convert(message);
    return join;
}

// Defined here because the header only forward-declares SettingInfoObj, and destroying
// settingInfo_ needs the complete type.
JoinRoomObj::~JoinRoomObj() = default;

void JoinRoomObj::setSettingInfo(SettingInfoObj* setting) { settingInfo_.reset(setting); }

// The pointer is borrowed from the list. After parse an empty seat's id finds nothing, since those
// seats are not stored.
PlayerInfoObj* JoinRoomObj::getMyPlayerInfo(int userId) const {
    for (PlayerInfoObj* player : listPlayer_) {
        if (player->getUserID() == userId) return player;
    }
    return nullptr;
}

void JoinRoomObj::printClassName() {
    setClassName("JoinRoomObj");
    MyObj::printClassName();
}

void JoinRoomObj::parse(google::protobuf::Message* message) {
    auto* join = dynamic_cast<JoinRoomMessage*>(message);
    const JoinRoomMessage empty;
    if (!join) engine::Log::write("JoinRoomObj::parse: not a JoinRoomMessage, read as an empty one");
    // A wrong message type still runs the whole parse on default values, which is what keeps the
    // setting from being null.
    const JoinRoomMessage& source = join ? *join : empty;
    setBetValue(source.betvalue());
    setUserIdOwner(source.useridowner());
    setPlayTime(source.playtime());
    SettingInfo settingRecord = source.setting();
    SettingInfoObj* setting = SettingInfoObj::create(&settingRecord);
    setSettingInfo(setting);
    setting->release();
    setIsPlaying(source.isplaying());
    // Must precede the player loop, which passes moneyType_ on to each player.
    setMoneyType(source.type());
    const int people = WireList::kept(source.listplayer_size(), WireList::kRoomPeople, "JoinRoomObj: players");
    for (int i = 0; i < people; ++i) {
        PlayerInfo copy = source.listplayer(i);
        PlayerInfoObj* player = PlayerInfoObj::create(&copy);
        player->setMoneyType(moneyType_);
        // Seats with user ids 7, -1 and 9 leave two players in the list, in that order; the
        // release below runs for the skipped one too.
        if (player->getUserID() != kEmptySeatUserId) listPlayer_.pushBack(player);
        player->release();
    }
}

void JoinRoomObj::print() {
    engine::Log::format("bet_value : %d", betValue_);
    engine::Log::format("user_id_owner : %d", userIdOwner_);
    engine::Log::format("play_time : %d", playTime_);
    engine::Log::format("is_playing : %d", isPlaying_ ? 1 : 0);
    engine::Log::format("money_type : %d", static_cast<int>(moneyType_));
    for (PlayerInfoObj* player : listPlayer_) player->printData();
}
