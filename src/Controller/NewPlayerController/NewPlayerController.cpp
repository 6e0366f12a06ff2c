/*
 * Sends the player's requests to the server and turns the answers into models that screens read. A
 * request method builds a protobuf payload and passes it to requestMessage with its command;
 * createMessage wraps such a payload in a PlayerMessage. An answer enters at onPlayerMessage, is
 * dropped if its expected field is absent, and otherwise goes to one receive method, which
 * typically stores a model and then posts a notification. Storing comes first because many
 * notifications carry no object, so observers read the model from the controller. request_SendOTP
 * depends on the account and phone kept from the last activation answer.
 */
#include "Controller/NewPlayerController/NewPlayerController.h"

#include <limits>
#include <memory>
#include <string>

#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Controller/NewLoginController/ClientInfoObj.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Controller/NewPlayerController/ActiveAccountObj.h"
#include "Controller/NewPlayerController/CheckFriendObj.h"
#include "Controller/NewPlayerController/FreeAvatarObj.h"
#include "Controller/NewPlayerController/FriendActionResponeObj.h"
#include "Controller/NewPlayerController/FriendListObj.h"
#include "Controller/NewPlayerController/GameSettingObj.h"
#include "Controller/NewPlayerController/InviteGameObj.h"
#include "Controller/NewPlayerController/PlayerAchivementObj.h"
#include "Controller/NewPlayerController/PlayerProfileResponeObj.h"
#include "Controller/NewPlayerController/ServerInfoObj.h"
#include "Controller/NewPlayerController/TopPlayerObj.h"
#include "Controller/NewTaiXiuController/NewTaiXiuController.h"
#include "Controller/NotificationCodes.h"
#include "Controller/RequestFields.h"
#include "Utils/WireList.h"
#include "dravo.pb.h"
#include "engine/BoxedInt.h"
#include "engine/BoxedString.h"
#include "engine/Log.h"
#include "minigames/taixiu/Clock.h"
#include "player.pb.h"

namespace {

// The PlayerMessage fields a request travels in.
const RequestFields& playerRequests() {
    // Built once, on the first call, and kept for the life of the program. createMessage refuses a
    // payload that finds no place here, so a new kind of request needs its field number in this
    // list. Commands may share a field: GET_PLAYER_PROFILE and GET_MONEY_PLAYER both send a
    // PlayerProfileRequest, and only the command tells them apart.
    static const RequestFields kRequests(
        PlayerMessage::descriptor(),
        {PlayerMessage::kPlayerProfileRequestFieldNumber, PlayerMessage::kFriendListMessageFieldNumber,
         PlayerMessage::kFriendActionRequestFieldNumber, PlayerMessage::kTopPlayerFieldNumber,
         PlayerMessage::kPlayerAchivementFieldNumber, PlayerMessage::kSetAvatarRequestFieldNumber,
         PlayerMessage::kWaitingListRequestFieldNumber, PlayerMessage::kInvitePlayGameRequestFieldNumber,
         PlayerMessage::kConnectSocialAccountMsgFieldNumber, PlayerMessage::kSettingMsgFieldNumber,
         PlayerMessage::kCheckFriendMsgFieldNumber, PlayerMessage::kActiveAccountFieldNumber,
         PlayerMessage::kLogInfoFieldNumber});
    return kRequests;
}

// The field each handled answer is read from; an answer without it would replace what is kept with
// an empty model.
int answerFieldOf(PlayerCommand command) {
    // Several answers come back in the field the request used, such as SET_AVATAR in its request
    // field, while others have a response field of their own. Keep this switch in step with
    // onPlayerMessage: a command handled there but absent here skips the presence check, and its
    // mutable_ accessor would then create an empty record.
    switch (command) {
        case GET_TOP_PLAYER:
            return PlayerMessage::kTopPlayerFieldNumber;
        case GET_FRIEND_LIST:
            return PlayerMessage::kFriendListMessageFieldNumber;
        case FRIEND_ACTION:
            return PlayerMessage::kFriendActionResponseFieldNumber;
        case GET_ALL_FRIEND_ID:
            return PlayerMessage::kGetAllFriendIdResponseFieldNumber;
        case GET_PLAYER_ACHIVEMENT:
            return PlayerMessage::kPlayerAchivementFieldNumber;
        case SET_AVATAR:
            return PlayerMessage::kSetAvatarRequestFieldNumber;
        case INVITE_PLAY_GAME:
            return PlayerMessage::kInvitePlayGameResponseFieldNumber;
        case GET_WAITING_LIST:
            return PlayerMessage::kWaitingListResponseFieldNumber;
        case FREE_AVATAR:
            return PlayerMessage::kAvatarFreeRespFieldNumber;
        case GET_LIST_GAME:
            return PlayerMessage::kListGameFieldNumber;
        case GET_SERVER_INFO:
            return PlayerMessage::kGetServerInfoFieldNumber;
        case GAME_SETTING:
            return PlayerMessage::kSettingMsgFieldNumber;
        case CHECK_FRIEND:
            return PlayerMessage::kCheckFriendMsgFieldNumber;
        case ACTIVE_ACCOUNT:
            return PlayerMessage::kActiveAccountFieldNumber;
        case GET_MONEY_PLAYER:
            return PlayerMessage::kPlayerProfileResponseFieldNumber;
        default:
            // Protobuf field numbers start at 1, so 0 can stand for a command with no required
            // field.
            return 0;
    }
}

bool carriesItsAnswer(const PlayerMessage& message) {
    const int number = answerFieldOf(message.command());
    // Commands without an entry pass and reach the default branch of onPlayerMessage, which
    // ignores them.
    if (number == 0) return true;
    const google::protobuf::FieldDescriptor* field = PlayerMessage::descriptor()->FindFieldByNumber(number);
    // HasField needs a singular field and message_type() a message field, so an entry in
    // answerFieldOf has to name a field that is both.
    if (message.GetReflection()->HasField(message, field)) return true;
    engine::Log::format("NewPlayerController: %s answer without its %s; dropped",
                        PlayerCommand_Name(message.command()).c_str(), field->message_type()->name().c_str());
    return false;
}

}  // namespace

NewPlayerController* NewPlayerController::s_instance = nullptr;

NewPlayerController* NewPlayerController::getInstance() {
    // A call after destroyInstance makes a new controller with none of the earlier models.
    if (s_instance == nullptr) s_instance = new NewPlayerController();
    return s_instance;
}

void NewPlayerController::destroyInstance() {
    NewPlayerController* instance = s_instance;
    // Cleared before the release, so that nothing run by the destructor can fetch the dying
    // controller through s_instance. The controller itself may outlive this call if another holder
    // still has a reference.
    s_instance = nullptr;
    if (instance != nullptr) instance->release();
}

NewPlayerController::NewPlayerController() {
    engine::Log::write("NewPlayerController::NewPlayerController");
    RegisterListener();
    // Gives every switch a defined off state until the server's GAME_SETTING answer replaces the
    // object, so a reader of the settings finds one from the start.
    gameSettingObj_.adopt(GameSettingObj::create());
}

NewPlayerController::~NewPlayerController() { RemoveListener(); }

// adopt takes over the reference that create returned, which is why the receive methods do not
// release a model they store, while they do release one they only pass to a notification.
void NewPlayerController::setPlayerAchivementObj(PlayerAchivementObj* model) { playerAchivementObj_.adopt(model); }
void NewPlayerController::setFreeAvatarObj(FreeAvatarObj* model) { freeAvatarObj_.adopt(model); }
void NewPlayerController::setTopGoldObj(TopPlayerObj* model) { topGoldObj_.adopt(model); }
void NewPlayerController::setTopCoinObj(TopPlayerObj* model) { topCoinObj_.adopt(model); }
void NewPlayerController::setTopGameObj(TopPlayerObj* model) {
    topGameObj_.adopt(model);
    // Keyed by the ranking type: an answer for type 5 replaces entry 5 and leaves the rest, while
    // topGameObj_ holds just the latest one. With a null model the map is not touched.
    if (model != nullptr) topGameObjByGame_[model->getTypeTop()].reset(model);
}

TopPlayerObj* NewPlayerController::getTopGameObj(int gameId) const {
    // find rather than operator[], which would add an empty entry for an unknown id and cannot be
    // used in a const method.
    const auto kept = topGameObjByGame_.find(gameId);
    return kept != topGameObjByGame_.end() ? kept->second.get() : nullptr;
}

void NewPlayerController::setFriendListObj(FriendListObj* model) { friendListObj_.adopt(model); }
void NewPlayerController::setInviteGameObj(InviteGameObj* model) { inviteGameObj_.adopt(model); }
void NewPlayerController::setActiveAccountObj(ActiveAccountObj* model) { activeAccountObj_.adopt(model); }
void NewPlayerController::setGameSettingObj(GameSettingObj* model) { gameSettingObj_.adopt(model); }

// ---- Connection events ----

void NewPlayerController::onConnectionFail() {
    engine::Log::write("NewPlayerController::onConnectionFail");
    postConnectionFailed();
}

void NewPlayerController::onDisconnected() { engine::Log::write("NewPlayerController::onDisconnected"); }

void NewPlayerController::onConnectOK() { engine::Log::write("NewPlayerController::onConnectOK"); }

// ---- Requests ----

google::protobuf::Message* NewPlayerController::createMessage(int subCommand, google::protobuf::Message* payload) {
    // Takes ownership at once, so the payload is deleted on each refusal below.
    std::unique_ptr<google::protobuf::Message> owned(payload);
    if (!PlayerCommand_IsValid(subCommand)) {
        engine::Log::format("NewPlayerController::createMessage: %d is no player command; dropped", subCommand);
        return nullptr;
    }
    auto* message = new PlayerMessage();
    message->set_command(static_cast<PlayerCommand>(subCommand));
    if (!owned) return message;
    if (!playerRequests().place(*message, owned.get())) {
        engine::Log::format("NewPlayerController::createMessage: %s is no player request; dropped",
                            owned->GetTypeName().c_str());
        delete message;
        return nullptr;
    }
    // place has succeeded, so the payload now belongs to message; deleting it here as well would
    // free it twice.
    owned.release();
    return message;
}

void NewPlayerController::request_GetPlayerProfile(int userId) {
    auto* request = new PlayerProfileRequest();
    request->set_userid(userId);
    requestMessage(PLAYER_CMD, GET_PLAYER_PROFILE, request);
}

void NewPlayerController::request_GetPlayerTop(int typeTop) {
    auto* request = new TopPlayerMessage();
    request->set_typetop(typeTop);
    requestMessage(PLAYER_CMD, GET_TOP_PLAYER, request);
}

void NewPlayerController::request_GetFriendList(bool isOnline) {
    auto* request = new FriendListMessage();
    request->set_isonline(isOnline);
    requestMessage(PLAYER_CMD, GET_FRIEND_LIST, request);
}

void NewPlayerController::request_FriendAction(int actionType, int friendId) {
    auto* request = new FriendActionRequest();
    request->set_actiontype(actionType);
    request->add_friendid(friendId);
    requestMessage(PLAYER_CMD, FRIEND_ACTION, request);
}

void NewPlayerController::request_GetAllFriendId() { requestMessage(PLAYER_CMD, GET_ALL_FRIEND_ID, nullptr); }

void NewPlayerController::request_GetPlayerArchivement(int userId) {
    auto* request = new GetPlayerAchivement();
    request->set_userid(userId);
    requestMessage(PLAYER_CMD, GET_PLAYER_ACHIVEMENT, request);
}

void NewPlayerController::request_SetAvatar(std::string link) {
    // Logged before the move below, which leaves link with unspecified content.
    engine::Log::format("avatar : %s", link.c_str());
    auto* request = new SetAvatarRequest();
    request->set_avatar(std::move(link));
    requestMessage(PLAYER_CMD, SET_AVATAR, request);
}

void NewPlayerController::request_InviteListFriends(const NewGameCoreController& room) {
    // Describes the current table and the inviting player only; no recipient is put into the
    // request. The player counts and the two flags are sent as fixed zeros and false, not read
    // from room.
    auto* request = new InvitePlayGameRequest();
    RoomInfo* info = request->mutable_myroominfo();
    info->set_gameid(room.getGameID());
    info->set_type(room.getMoneyType());
    info->set_money(room.getRoomMoney());
    info->set_roomid(room.getRoomID());
    info->set_maxplayer(0);
    info->set_curplayer(0);
    info->set_isplaying(false);
    info->set_ispassword(false);
    // Can be null when the local player is not at the table; the invitation still goes out, with
    // an empty name.
    PlayerInfoObj* me = room.getMyPlayerInfoObj();
    if (me) {
        request->set_myusername(me->getUserName());
    } else {
        engine::Log::write("NewPlayerController::request_InviteListFriends: no own player at the table");
        request->set_myusername("");
    }
    requestMessage(PLAYER_CMD, INVITE_PLAY_GAME, request);
}

void NewPlayerController::request_GetWaittingListUser(int type, int gameId, int64_t moneyRoom) {
    // The request field is 32 bits wide. A bet of 3000000000 would be cut to -1294967296 on common
    // platforms, so it is not sent; the caller learns of it only from the log.
    if (moneyRoom < std::numeric_limits<int32_t>::min() || moneyRoom > std::numeric_limits<int32_t>::max()) {
        engine::Log::format(
            "NewPlayerController::request_GetWaittingListUser: bet %lld does not fit the request; "
            "not sent",
            static_cast<long long>(moneyRoom));
        return;
    }
    auto* request = new GetWaitingListRequest();
    request->set_type(type);
    request->set_gameid(gameId);
    request->set_moneyroom(static_cast<int32_t>(moneyRoom));
    requestMessage(PLAYER_CMD, GET_WAITING_LIST, request);
}

void NewPlayerController::request_ConnectSocialAccount(std::string deviceId, AccountType accountType,
                                                       std::string openId) {
    auto* request = new ConnectSocialAccountMessage();
    request->set_deviceid(std::move(deviceId));
    request->set_accounttype(accountType);
    request->set_openid(std::move(openId));
    requestMessage(PLAYER_CMD, CONNECT_SOCIAL_ACCOUNT, request);
}

void NewPlayerController::request_GetListAvatarFree() { requestMessage(PLAYER_CMD, FREE_AVATAR, nullptr); }

void NewPlayerController::request_GetListGameID() { requestMessage(PLAYER_CMD, GET_LIST_GAME, nullptr); }

void NewPlayerController::request_GetServerInfo() { requestMessage(PLAYER_CMD, GET_SERVER_INFO, nullptr); }

void NewPlayerController::request_GetDailyReward() { requestMessage(PLAYER_CMD, GET_DAILY_REWARD, nullptr); }

void NewPlayerController::request_GetGameSetting() {
    // The login controller has to hold the client record before this call, as bundle, version and
    // system type are read from it directly.
    const ClientInfoObj* client = NewLoginController::getInstance()->getClientInfoObj();
    auto* request = new GameSettingMsg();
    request->set_bundle(client->getBundleID());
    request->set_version(client->getVersion());
    request->set_ostype(client->getDeviceOSType());
    requestMessage(PLAYER_CMD, GAME_SETTING, request);
}

void NewPlayerController::request_CheckFriend(int friendId) {
    auto* request = new CheckFriendMsg();
    request->set_friendid(friendId);
    requestMessage(PLAYER_CMD, CHECK_FRIEND, request);
}

void NewPlayerController::request_SendWindIdAndPhoneNumber(std::string wingId, std::string phone) {
    // First activation step: account and phone go out without a password. request_SendOTP uses the
    // same command and message type with the password added.
    auto* request = new ActiveAccountMsg();
    request->set_wingid(std::move(wingId));
    request->set_phone(std::move(phone));
    requestMessage(PLAYER_CMD, ACTIVE_ACCOUNT, request);
}

void NewPlayerController::request_SendOTP(std::string otp) {
    auto* request = new ActiveAccountMsg();
    request->set_otp(std::move(otp));
    // Repeats the account and phone from the last ACTIVE_ACCOUNT answer, not those passed to
    // request_SendWindIdAndPhoneNumber, so that answer must have arrived first. Otherwise both go
    // out empty and only the log shows it.
    if (activeAccountObj_) {
        request->set_wingid(activeAccountObj_->getWingID());
        request->set_phone(activeAccountObj_->getPhone());
    } else {
        engine::Log::write("NewPlayerController::request_SendOTP: no activation answer kept; account and phone empty");
        request->set_wingid("");
        request->set_phone("");
    }
    requestMessage(PLAYER_CMD, ACTIVE_ACCOUNT, request);
}

void NewPlayerController::request_GetMoneyUser(int userId) {
    auto* request = new PlayerProfileRequest();
    request->set_userid(userId);
    requestMessage(PLAYER_CMD, GET_MONEY_PLAYER, request);
}

void NewPlayerController::request_SendLog(int moduleId, int logId, std::string title, std::vector<std::string> lines) {
    auto* request = new LogInfo();
    request->set_moduleid(moduleId);
    request->set_title(std::move(title));
    request->set_logid(static_cast<int64_t>(logId));
    for (std::string& line : lines) request->add_detail(std::move(line));
    requestMessage(PLAYER_CMD, CLIENT_LOG, request);
}

// ---- Answers ----

void NewPlayerController::onPlayerMessage(PlayerMessage* message) {
    engine::Log::write("NewPlayerController::onPlayerMessage");
    // Has to run before the switch: the mutable_ accessors in the receive methods create a missing
    // record instead of failing. A dropped answer leaves the stored models as they were and is
    // reported through postAnswerDropped.
    if (!carriesItsAnswer(*message)) {
        postAnswerDropped();
        return;
    }
    switch (message->command()) {
        case GET_TOP_PLAYER:
            receiveTopPlayer(message);
            break;
        case GET_FRIEND_LIST:
            receiveFriendList(message);
            break;
        case FRIEND_ACTION:
            receiveFriendAction(message);
            break;
        case GET_ALL_FRIEND_ID:
            receiveAllFriendId(message);
            break;
        case GET_PLAYER_ACHIVEMENT:
            receivePlayerAchivement(message);
            break;
        case SET_AVATAR:
            receiveSetAvatar(message);
            break;
        case INVITE_PLAY_GAME:
            receiveInvitation(message);
            break;
        case GET_WAITING_LIST:
            receiveWaitingList(message);
            break;
        case FREE_AVATAR:
            receiveFreeAvatar(message);
            break;
        case GET_LIST_GAME:
            receiveListGame(message);
            break;
        case GET_SERVER_INFO:
            receiveServerInfo(message);
            break;
        case GAME_SETTING:
            receiveGameSetting(message);
            break;
        case CHECK_FRIEND:
            receiveCheckFriend(message);
            break;
        case ACTIVE_ACCOUNT:
            receiveActiveAccount(message);
            break;
        case GET_MONEY_PLAYER:
            receiveMoneyPlayer(message);
            break;
        // The profile and social-account answers have no effect; the others are not handled.
        default:
            break;
    }
}

void NewPlayerController::receiveTopPlayer(PlayerMessage* message) {
    TopPlayerObj* ranking = TopPlayerObj::create(message->mutable_topplayer());
    // The type in the answer picks the slot: 0 is gold, 1 is coin, and another value, say 5, is
    // stored as a game ranking under key 5. In each branch the setter takes over ranking, so there
    // is no release here.
    switch (ranking->getTypeTop()) {
        case 0:
            setTopGoldObj(ranking);
            notification(kNewNotify_Player_Top0, nullptr);
            break;
        case 1:
            setTopCoinObj(ranking);
            notification(kNewNotify_Player_Top1, nullptr);
            break;
        default:
            setTopGameObj(ranking);
            notification(kNewNotify_Player_TopOther, nullptr);
            break;
    }
}

void NewPlayerController::receiveFriendList(PlayerMessage* message) {
    // The notification's object is null, so observers fetch the list through the controller; it
    // has to be stored before they are told.
    setFriendListObj(FriendListObj::create(message->mutable_friendlistmessage()));
    notification(kNewNotify_Player_FriendList, nullptr);
}

void NewPlayerController::receiveFriendAction(PlayerMessage* message) {
    // Action 0 with success posts FriendAdded with the id or null: an id sent as 0 gives a boxed
    // 0, a missing id gives null. A refused add posts nothing. Other action values post
    // FriendRemoved with the whole outcome, and its success flag tells whether the removal
    // happened.
    FriendActionResponeObj* outcome = FriendActionResponeObj::create(message->mutable_friendactionresponse());
    if (outcome->getActionType() != 0) {
        // Refused ones too: the screen that asked stops awaiting the removal, and keeps the row.
        notification(kNewNotify_Player_FriendRemoved, outcome);
    } else if (outcome->getIsSuccess()) {
        // The friend it names, when it names one, so that a screen acts on that friend.
        engine::BoxedInt* named =
            outcome->getNamesFriend() ? engine::BoxedInt::create(outcome->getFriendID()) : nullptr;
        notification(kNewNotify_Player_FriendAdded, named);
    }
    // The outcome is not stored, so an observer that wants it after the notification has to take
    // its own reference.
    outcome->release();
}

void NewPlayerController::receiveAllFriendId(PlayerMessage* message) {
    // The ids come as one string and are only logged; nothing is stored or posted.
    engine::Log::format("friend_ids : %s", message->getallfriendidresponse().friendids().c_str());
}

void NewPlayerController::receivePlayerAchivement(PlayerMessage* message) {
    setPlayerAchivementObj(PlayerAchivementObj::create(message->mutable_playerachivement()));
    notification(kNewNotify_Player_Achievement, playerAchivementObj_);
}

void NewPlayerController::receiveSetAvatar(PlayerMessage* message) {
    const std::string link = message->setavatarrequest().avatar();
    engine::Log::format("link : %s ", link.c_str());
    PlayerInfoObj* me = NewLoginController::getInstance()->getMyPlayerInfoObj();
    // Without the player's record the link is not kept, yet the notification below still carries
    // it to the screens.
    if (me) {
        me->setAvatar(link);
    } else {
        engine::Log::write("NewPlayerController: avatar answer before the player's record exists; not stored");
    }
    notification(kNewNotify_Player_SetAvatar, engine::BoxedString::create(link));
}

void NewPlayerController::receiveInvitation(PlayerMessage* message) {
    setInviteGameObj(InviteGameObj::create(message->mutable_inviteplaygameresponse()));
    notification(kNewNotify_Player_Invite, nullptr);
}

void NewPlayerController::receiveWaitingList(PlayerMessage* message) {
    // One line for the whole list, whatever its length.
    const auto& players = message->waitinglistresponse().friends();
    // Bounds the number of entries joined into the log line. Ids 7 and 9 give "7, 9"; the list is
    // not stored and no notification is posted.
    const int kept = WireList::kept(players.size(), WireList::kFriends, "GET_WAITING_LIST: players");
    std::string ids;
    for (int i = 0; i < kept; ++i) ids += (i == 0 ? "" : ", ") + std::to_string(players.Get(i).userid());
    engine::Log::format("FriendInfo: user_id : %s", ids.c_str());
}

void NewPlayerController::receiveFreeAvatar(PlayerMessage* message) {
    setFreeAvatarObj(FreeAvatarObj::create(message->mutable_avatarfreeresp()));
    notification(kNewNotify_Player_FreeAvatar, nullptr);
}

void NewPlayerController::receiveListGame(PlayerMessage* message) {
    engine::Log::write("GET_LIST_GAME");
    const GetListGame& list = message->listgame();
    const int kept = WireList::kept(list.gameids_size(), WireList::kGameIds, "GET_LIST_GAME: ids");
    // Replaces the earlier ids; the list is cut to kept entries before it is logged, so log and
    // stored list agree.
    listGameID_.assign(list.gameids().begin(), list.gameids().begin() + kept);
    std::string ids;
    // A number never prints as an empty string, so ids is empty just for the first entry: 3 and 8
    // give "3, 8".
    for (int gameId : listGameID_) ids += (ids.empty() ? "" : ", ") + std::to_string(gameId);
    engine::Log::format("game_id : %s", ids.c_str());
    engine::Log::format("game-taixiu : %d", list.taixiu() ? 1 : 0);
    // This runs on each GET_LIST_GAME answer that gets here: details are requested again when the
    // flag is set, and the mini-game is unloaded when it is not.
    if (list.taixiu()) {
        NewTaiXiuController::getInstance()->request_GetDetail();
    } else {
        Clock::getInstance()->unloadMiniGame();
    }
    notification(kNewNotify_Player_ListGame, nullptr);
}

void NewPlayerController::receiveServerInfo(PlayerMessage* message) {
    const GetServerInfo& figures = message->getserverinfo();
    engine::Log::format("GET_SERVER_INFO , total-user : %d - total-room : %d ", figures.totaluser(),
                        figures.totalroom());
    ServerInfoObj* model = ServerInfoObj::create(message->mutable_getserverinfo());
    notification(kNewNotify_ServerInfo, model);
    model->release();
}

void NewPlayerController::receiveGameSetting(PlayerMessage* message) {
    engine::Log::write("receive GAME_SETTING");
    setGameSettingObj(GameSettingObj::create(message->mutable_settingmsg()));
    notification(kNewNotify_Player_GameSetting, nullptr);
}

void NewPlayerController::receiveCheckFriend(PlayerMessage* message) {
    const CheckFriendMsg& answer = message->checkfriendmsg();
    const int friendId = answer.friendid();
    engine::Log::format("command CHECK_FRIEND , friend_id : %d - isFriend : %d", friendId, answer.isfriend() ? 1 : 0);
    // The table that asked finds the player among its own room's.
    CheckFriendObj* checked = CheckFriendObj::create(message->mutable_checkfriendmsg());
    notification(kNewNotify_Player_CheckFriend, checked);
    checked->release();
}

void NewPlayerController::receiveActiveAccount(PlayerMessage* message) {
    // Keeps the confirmed account and phone for request_SendOTP. The same model is passed along,
    // so observers need not fetch it.
    setActiveAccountObj(ActiveAccountObj::create(message->mutable_activeaccount()));
    notification(kNewNotify_Player_ActiveAccount, activeAccountObj_);
}

void NewPlayerController::receiveMoneyPlayer(PlayerMessage* message) {
    engine::Log::write("receive GET_MONEY_PLAYER");
    PlayerProfileResponeObj* profile = PlayerProfileResponeObj::create(message->mutable_playerprofileresponse());
    PlayerInfoObj* me = NewLoginController::getInstance()->getMyPlayerInfoObj();
    if (me) {
        // Of the profile only the two money totals are copied; the money type comes from the game
        // core controller instead.
        me->setFreeMoney(profile->getPlayerInfoObj()->getFreeMoney());
        me->setPaidMoney(profile->getPlayerInfoObj()->getPaidMoney());
        me->setMoneyType(NewGameCoreController::getInstance()->getMoneyType());
        // Runs after the setters, since the values passed are read back from me.
        NewGameCoreController::takeOwnTotal(FREE_MONEY, me->getFreeMoney());
        NewGameCoreController::takeOwnTotal(PAID_MONEY, me->getPaidMoney());
    } else {
        engine::Log::write("NewPlayerController: money answer before the player's record exists; not stored");
    }
    engine::Log::write("receive GET_MONEY_PLAYER is DONE");
    // Posted even when nothing was stored, so screens can still read the totals from the profile.
    // The release has to follow it, as this method holds the creation reference.
    notification(kNewNotify_Player_Money, profile);
    profile->release();
}
