/*
 * Builds the lobby screens' answers from constants, keeping no state between requests. Most of the
 * handlers ignore the request; the friend list, rankings and results copy a field from it, so the
 * answer names the list or player that was asked for. Those three and the feature switches start
 * from one shared player envelope, while the events, free-coin, log-out and video handlers set
 * their envelope themselves. No handler here touches a ledger.
 */
#include "DemoLobbyReplies.h"

#include "event.pb.h"
#include "freemoney.pb.h"
#include "login.pb.h"
#include "player.pb.h"

namespace {

// The games whose results the profile lists.
constexpr int kResultGames[] = {7, 6, 8, 10, 11, 14};
constexpr int kFreeCoinTabs = 4;

// Sets the envelope type and the inner command together; the caller then fills the payload that
// belongs to that command.
DravoMessage playerMessage(PlayerCommand command) {
    DravoMessage message;
    message.set_msgtype(PLAYER_CMD);
    message.mutable_playermsg()->set_command(command);
    return message;
}

// Both callers pass places 0 to 2, which index the opponent tables. Gold falls as the rank number
// rises: place 0 gets three times the demo gold and rank 1, place 2 gets it once and rank 3.
void fillOpponent(FriendInfo* entry, int place) {
    entry->set_userid(kDemoOpponents[place]);
    entry->set_username(kDemoOpponentNames[place]);
    entry->set_free_money(kDemoGold * (3 - place));
    entry->set_rank(place + 1);
}

}  // namespace

Replies gameSettingAnswer(const DravoMessage&) {
    DravoMessage answer = playerMessage(GAME_SETTING);
    GameSettingMsg* setting = answer.mutable_playermsg()->mutable_settingmsg();
    setting->set_enableevent(true);
    setting->set_enableactive(false);
    setting->set_enablefriend(true);
    setting->set_enabletop(true);
    setting->set_enableprofile(true);
    setting->set_newshop(false);
    return {answer};
}

Replies friendListAnswer(const DravoMessage& request) {
    // The same three opponents fill either list; the flag asked for is echoed on the list and on
    // each entry, so the two always agree.
    const bool online = request.playermsg().friendlistmessage().isonline();
    DravoMessage answer = playerMessage(GET_FRIEND_LIST);
    FriendListMessage* friends = answer.mutable_playermsg()->mutable_friendlistmessage();
    friends->set_isonline(online);
    for (int place = 0; place < 3; ++place) {
        FriendInfo* entry = friends->add_friends();
        fillOpponent(entry, place);
        entry->set_isonline(online);
    }
    return {answer};
}

// Each list ends with the player's own entry, as the server's do.
Replies rankingAnswer(const DravoMessage& request) {
    DravoMessage answer = playerMessage(GET_TOP_PLAYER);
    TopPlayerMessage* top = answer.mutable_playermsg()->mutable_topplayer();
    // The ranking type is only echoed: every type gets the same rows.
    top->set_typetop(request.playermsg().topplayer().typetop());
    for (int place = 0; place < 3; ++place) fillOpponent(top->add_lstplayer(), place);
    FriendInfo* me = top->add_lstplayer();
    me->set_userid(kDemoUserId);
    me->set_username(kDemoUserName);
    me->set_free_money(kDemoGold);
    // Follows the three opponents, who hold ranks 1 to 3.
    me->set_rank(4);
    return {answer};
}

Replies resultsAnswer(const DravoMessage& request) {
    const int userId = request.playermsg().playerachivement().userid();
    DravoMessage answer = playerMessage(GET_PLAYER_ACHIVEMENT);
    GetPlayerAchivement* results = answer.mutable_playermsg()->mutable_playerachivement();
    results->set_userid(userId);
    // Grows by 4 per game so that the rows differ: wins run 3, 7, 11, 15, 19, 23, and the halved
    // losses, rounded down, 1, 3, 5, 7, 9, 11.
    int wins = 3;
    for (int game : kResultGames) {
        GameAchievement* result = results->add_achivements();
        result->set_uid(userId);
        result->set_gameid(game);
        result->set_win(wins);
        result->set_lose(wins / 2);
        result->set_draw(1);
        result->set_level(wins);
        result->set_exppercent(0.5f);
        wins += 4;
    }
    return {answer};
}

Replies eventsAnswer(const DravoMessage&) {
    DravoMessage answer;
    answer.set_msgtype(EVENT_CMD);
    EventMessage* events = answer.mutable_eventmsg();
    events->set_command(GET_LIST_EVENT);
    // Each pair is an action and its parameter string; adding a pair here adds an event to the
    // list.
    const std::pair<ActionType, const char*> shown[] = {{ACTION_PLAY_GAME, "7"}, {ACTION_PURCHASE, ""}};
    int id = 1;
    for (const auto& [action, params] : shown) {
        EventInfo* event = events->mutable_getevents()->add_events();
        // The id is stored before the counter moves on, and the name below reads it back, so the
        // events are numbered 1 and 2 in both places.
        event->set_id(id++);
        event->set_actiontype(action);
        event->set_params(params);
        event->set_name("Sự kiện " + std::to_string(event->id()));
        event->set_textbutton("Chơi ngay");
        event->set_type(DISPLAY_FULL);
    }
    return {answer};
}

Replies freeCoinTabsAnswer(const DravoMessage&) {
    DravoMessage answer;
    answer.set_msgtype(FREE_COIN_CMD);
    FreeCoinMessage* freeCoin = answer.mutable_freecoinmsg();
    freeCoin->set_command(GET_LIST_FREE_MONEY_INFO);
    GetListFreeMoneyInfoRespone* tabs = freeCoin->mutable_getlistfreemoneyresponse();
    // One status per tab, in tab order.
    for (int tab = 0; tab < kFreeCoinTabs; ++tab) tabs->add_status(true);
    tabs->set_maxvideoads(5);
    tabs->set_currentwatchedvideoads(0);
    tabs->set_timedelaywatchvideoads(30);
    return {answer};
}

// The client reads no payload of the answer; the verdict comes as a server notice.
Replies giftCodeAnswer(const DravoMessage&) {
    // The code itself is never read, so every gift code gets the same refusal. The echoed command
    // goes first and the notice second.
    DravoMessage answer;
    answer.set_msgtype(FREE_COIN_CMD);
    answer.mutable_freecoinmsg()->set_command(GIFT_CODE);
    DravoMessage notice;
    notice.set_msgtype(SYSTEM_CMD);
    notice.mutable_systemmsg()->set_command(SERVER_MESSAGE);
    notice.mutable_systemmsg()->mutable_infomsg()->mutable_info()->add_lang("Mã quà tặng không hợp lệ");
    return {answer, notice};
}

Replies logOutAnswer(const DravoMessage&) {
    DravoMessage answer;
    answer.set_msgtype(LOGIN_CMD);
    answer.mutable_loginmsg()->set_command(LOGOUT);
    return {answer};
}

// Only the command is echoed; no money is moved here.
Replies videoAdAnswer(const DravoMessage&) {
    DravoMessage answer;
    answer.set_msgtype(FREE_COIN_CMD);
    answer.mutable_freecoinmsg()->set_command(VIDEO_ADS);
    return {answer};
}
