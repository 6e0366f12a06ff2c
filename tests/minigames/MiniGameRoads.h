/*
 * Drives a mini-game screen from the outside, with injected taps, server messages and connection
 * events, and checks which scene runs afterwards. The template adds its helpers to whatever test
 * bed it is given; the bed must supply client, step, advance, serverSends, runningSceneShows and
 * kChip. Leaving by goBy ends in the main, Catte or log-in scene, while serverStates changes the
 * stated balance and checks nothing itself. Messages and input take effect over frames, so the
 * helpers step the bed before they look at the result.
 */
#pragma once

#include <cstdint>
#include <functional>

#include "Controller/NewLoginController/NewLoginController.h"
#include "Utils/ReconnectManager.h"
#include "catte.pb.h"
#include "engine/Director.h"
#include "engine/NodeQuery.h"
#include "engine/Scene.h"
#include "engine/TouchInjector.h"
#include "games/catte/NewGameCatteScene.h"
#include "login.pb.h"
#include "player.pb.h"
#include "scenes/Main/NewMainScene.h"
#include "scenes/ScreenTestBed.h"
#include "scenes/lobby/NewLoginScene.h"
#include "support/AcceptedLogIn.h"
#include "support/ServerMessages.h"
#include "ui/PanelInvite.h"
#include "ui/kTagNewDialog_Button.h"

// The ways a mini-game screen goes while a win is on show.
enum class Road { Back, Join, LogOut, LostConnectionNotice };

// The texts hold letters only, which gtest accepts in the names of parameterized tests.
inline const char* nameOf(Road road) {
    switch (road) {
        case Road::Back:
            return "Back";
        case Road::Join:
            return "AnInvitationsJoin";
        case Road::LogOut:
            return "TheLogOutAnswer";
        case Road::LostConnectionNotice:
            return "TheLostConnectionNotice";
    }
    // Reached only by a value outside the four enumerators; with no default above, a compiler can
    // warn when a new road has no case.
    return "";
}

// What a total stated while a result is on show comes in.
enum class StatedBy { MoneyAnswer, MoneyAnswerThenJoin, ReconnectLogIn };

inline const char* nameOf(StatedBy stated) {
    switch (stated) {
        case StatedBy::MoneyAnswer:
            return "AMoneyAnswer";
        case StatedBy::MoneyAnswerThenJoin:
            return "AMoneyAnswerThenAnInvitationsJoin";
        case StatedBy::ReconnectLogIn:
            return "ASilentReconnectsLogIn";
    }
    return "";
}

// The wins of the answers a screen has taken, by money type.
struct Wins {
    int64_t gold = 0;
    int64_t chip = 0;
};

// Reads what the client holds at this moment, not what the server last sent, so step the frames a
// message needs first.
inline int64_t balance(MoneyType type) { return NewLoginController::getInstance()->getUserMoney(type); }

// Takes a mini-game screen out by each road, as the player and the server would.
template <class ScreenBed>
class MiniGameRoads : public ScreenBed {
protected:
    // Only Back calls tapBack, which must then hold a function, as an empty std::function throws.
    // Only Join uses screen.
    void goBy(Road road, SceneBase* screen, const std::function<void()>& tapBack) {
        switch (road) {
            case Road::Back:
                tapBack();
                this->step();
                // The base class depends on ScreenBed, so its members need this->, and its member
                // templates the template keyword too.
                EXPECT_TRUE(this->template runningSceneShows<NewMainScene>());
                return;
            case Road::Join:
                acceptAnInvitation(screen);
                return;
            case Road::LogOut: {
                LoginMessage logout;
                logout.set_command(LOGOUT);
                this->serverSends(LOGIN_CMD, logout);
                this->step(2);
                EXPECT_TRUE(this->template runningSceneShows<NewLoginScene>());
                return;
            }
            case Road::LostConnectionNotice:
                this->client.host().deliverDisconnected();
                this->step();
                answerTheNotice();
                return;
        }
    }
    void acceptAnInvitation(SceneBase* screen) {
        tapYesOnAnInvitation(screen);
        // Repeats the 90 of the invitation, so the answer matches the join the player accepted.
        this->serverSends(CATTE_CMD, ServerMessages::catteJoin(90, ScreenTestBed::kMyUserId));
        this->step(2);
        EXPECT_TRUE(this->template runningSceneShows<NewGameCatteScene>());
    }
    // An invitation to a Catte table comes and the player taps Yes: the join goes out.
    void tapYesOnAnInvitation(SceneBase* screen) {
        this->serverSends(PLAYER_CMD, ServerMessages::invitation(CATTE_CMD, 90, FREE_MONEY, 1000));
        auto* banner = dynamic_cast<PanelInvite*>(screen->getChildByTag(SceneBase::kTagInvite));
        // A failed ASSERT leaves only this function; acceptAnInvitation still goes on to send the
        // join.
        ASSERT_NE(banner, nullptr);
        this->advance(0.5f);
        ASSERT_TRUE(engine::TouchInjector::tap(banner->getButtonYes()));
        this->step();
    }
    void answerTheNotice() {
        engine::Node* notice = engine::NodeQuery::findByTag(engine::Director::getInstance()->getRunningScene(),
                                                            SceneBase::kTagNoticeToLogin);
        ASSERT_NE(notice, nullptr);
        // Searches below the notice, not the whole scene, so another dialog's button with the same
        // tag can't be tapped.
        engine::Node* ok = engine::NodeQuery::findByTag(notice, static_cast<int>(kTagNewDialog_Button::Ok));
        ASSERT_NE(ok, nullptr);
        EXPECT_TRUE(engine::TouchInjector::tap(ok));
        this->step(2);
        EXPECT_TRUE(this->template runningSceneShows<NewLoginScene>());
    }

    // The server states the gold balance while the result is on show.
    void serverStates(StatedBy stated, int64_t gold) {
        // Both money-answer values take the path below; for MoneyAnswerThenJoin the join is left
        // to the caller.
        if (stated == StatedBy::ReconnectLogIn) {
            // Set before the drop: the LostConnectionNotice road delivers the same disconnect
            // without this flag and expects a notice.
            ReconnectManager::gI()->setAppInActive(true);
            this->client.host().deliverDisconnected();
            this->step();
            this->client.host().deliverConnected();
            this->step();
            this->serverSends(LOGIN_CMD, AcceptedLogIn(ScreenTestBed::kMyUserId).freeMoney(gold).message());
            return;
        }
        PlayerMessage money;
        money.set_command(GET_MONEY_PLAYER);
        PlayerInfo* record = money.mutable_playerprofileresponse()->mutable_playerinfo();
        record->set_userid(ScreenTestBed::kMyUserId);
        record->set_username("Lan");
        record->set_free_money(gold);
        // The chip balance stays at the bed's own figure, so gold is the only amount the caller
        // chooses.
        record->set_paid_money(ScreenBed::kChip);
        this->serverSends(PLAYER_CMD, money);
    }
};
