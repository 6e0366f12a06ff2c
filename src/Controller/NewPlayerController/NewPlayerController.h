#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Controller/Controller.h"
#include "Network/SocketAdapter/MessageHandler.h"
#include "data.pb.h"
#include "engine/RefPtr.h"

class ActiveAccountObj;
class FreeAvatarObj;
class FriendListObj;
class GameSettingObj;
class InviteGameObj;
class NewGameCoreController;
class PlayerAchivementObj;
class TopPlayerObj;

// The controller of the player area (PLAYER_CMD): profile money, rankings, friends, statistics,
// avatars, table invitations, the game list, server figures, game settings, the friend check at a
// table, account activation and client logs. Each answer becomes a model, kept where the screens
// read it through the getters, and a notification; most notifications carry no payload.
// Created on first use, lives until the process ends; engine's thread only.
class NewPlayerController : public MessageHandler, public Controller {
public:
    static NewPlayerController* getInstance();
    // Drops the instance, which the program keeps for its whole run, so the next getInstance makes a
    // fresh one: each test starts as a new process would.
    static void destroyInstance();

    void onConnectionFail() override;
    void onDisconnected() override;
    void onConnectOK() override;
    void onPlayerMessage(PlayerMessage* message) override;

    // Returns a new PlayerMessage with `subCommand` as its command and `payload` (owned from here
    // on, may be null) in the field of its type; null for a payload of no request type.
    google::protobuf::Message* createMessage(int subCommand, google::protobuf::Message* payload) override;

    void request_GetPlayerProfile(int userId);
    // 0 the ranking by gold, 1 by chips, otherwise a game id.
    void request_GetPlayerTop(int typeTop);
    void request_GetFriendList(bool isOnline);
    // 0 adds the friend, 1 removes it. A successful addition posts 11204 (with the friend's id when
    // the answer names one); every removal answer, refused ones too, posts 11205 with its
    // FriendActionResponeObj.
    void request_FriendAction(int actionType, int friendId);
    void request_GetAllFriendId();
    void request_GetPlayerArchivement(int userId);
    void request_SetAvatar(std::string link);
    // Invites to the current room of the room controller.
    // Invites the friends to the room `room` keeps.
    void request_InviteListFriends(const NewGameCoreController& room);
    // The bet travels as a 32-bit field: a bet outside that range is refused, not cut.
    void request_GetWaittingListUser(int type, int gameId, int64_t moneyRoom);
    void request_ConnectSocialAccount(std::string deviceId, AccountType accountType, std::string openId);
    void request_GetListAvatarFree();
    void request_GetListGameID();
    void request_GetServerInfo();
    void request_GetDailyReward();
    // Carries the bundle id, version and OS type the host reported.
    void request_GetGameSetting();
    void request_CheckFriend(int friendId);
    void request_SendWindIdAndPhoneNumber(std::string wingId, std::string phone);
    // Sends the code with the Wing id and phone of the kept activation answer (empty without one).
    void request_SendOTP(std::string otp);
    void request_GetMoneyUser(int userId);
    void request_SendLog(int moduleId, int logId, std::string title, std::vector<std::string> lines);

    // Kept state. Each object setter takes over the caller's reference and releases the model it
    // held before; each getter returns the kept model (null until the first answer of its kind).
    virtual PlayerAchivementObj* getPlayerAchivementObj() const { return playerAchivementObj_; }
    virtual void setPlayerAchivementObj(PlayerAchivementObj* model);
    virtual FreeAvatarObj* getFreeAvatarObj() const { return freeAvatarObj_; }
    virtual void setFreeAvatarObj(FreeAvatarObj* model);
    virtual TopPlayerObj* getTopGoldObj() const { return topGoldObj_; }
    virtual void setTopGoldObj(TopPlayerObj* model);
    virtual TopPlayerObj* getTopCoinObj() const { return topCoinObj_; }
    virtual void setTopCoinObj(TopPlayerObj* model);
    // The newest game ranking; each is also kept as its game's ranking.
    virtual TopPlayerObj* getTopGameObj() const { return topGameObj_; }
    virtual void setTopGameObj(TopPlayerObj* model);
    // The newest ranking of that game, null before its first answer.
    virtual TopPlayerObj* getTopGameObj(int gameId) const;
    // The game ids in the server's order, as they came.
    virtual std::vector<int> getListGameID() const { return listGameID_; }
    virtual void setListGameID(const std::vector<int>& list) { listGameID_ = list; }
    virtual FriendListObj* getFriendListObj() const { return friendListObj_; }
    virtual void setFriendListObj(FriendListObj* model);
    virtual InviteGameObj* getInviteGameObj() const { return inviteGameObj_; }
    virtual void setInviteGameObj(InviteGameObj* model);
    virtual ActiveAccountObj* getActiveAccountObj() const { return activeAccountObj_; }
    virtual void setActiveAccountObj(ActiveAccountObj* model);
    // Never null: the defaults stand until the first game-setting answer.
    virtual GameSettingObj* getGameSettingObj() const { return gameSettingObj_; }
    virtual void setGameSettingObj(GameSettingObj* model);

private:
    NewPlayerController();
    ~NewPlayerController() override;

    void receiveTopPlayer(PlayerMessage* message);
    void receiveFriendList(PlayerMessage* message);
    void receiveFriendAction(PlayerMessage* message);
    void receiveAllFriendId(PlayerMessage* message);
    void receivePlayerAchivement(PlayerMessage* message);
    void receiveSetAvatar(PlayerMessage* message);
    void receiveInvitation(PlayerMessage* message);
    void receiveWaitingList(PlayerMessage* message);
    void receiveFreeAvatar(PlayerMessage* message);
    void receiveListGame(PlayerMessage* message);
    void receiveServerInfo(PlayerMessage* message);
    void receiveGameSetting(PlayerMessage* message);
    void receiveCheckFriend(PlayerMessage* message);
    void receiveActiveAccount(PlayerMessage* message);
    void receiveMoneyPlayer(PlayerMessage* message);

    engine::RefPtr<PlayerAchivementObj> playerAchivementObj_;
    engine::RefPtr<FreeAvatarObj> freeAvatarObj_;
    engine::RefPtr<TopPlayerObj> topGoldObj_;
    engine::RefPtr<TopPlayerObj> topCoinObj_;
    engine::RefPtr<TopPlayerObj> topGameObj_;
    std::map<int, engine::RefPtr<TopPlayerObj>> topGameObjByGame_;
    std::vector<int> listGameID_;
    engine::RefPtr<FriendListObj> friendListObj_;
    engine::RefPtr<InviteGameObj> inviteGameObj_;
    engine::RefPtr<ActiveAccountObj> activeAccountObj_;
    engine::RefPtr<GameSettingObj> gameSettingObj_;
    static NewPlayerController* s_instance;
};
