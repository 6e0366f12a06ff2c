#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/NodeQuery.h"
#include "engine/TouchInjector.h"
#include "minigames/TaiXiuTestBed.h"
#include "minigames/taixiu/AnimatedCoin.h"
#include "minigames/taixiu/AnimatedCoinWave.h"
#include "player.pb.h"

// The window opened with a tap on the floating button and every press a tap on the screen.
class TaiXiuStakeAnswersTest : public TaiXiuTestBed {
protected:
    TaiXiuStakeAnswersTest() {
        AnimatedCoin::loadResource();
        engine::TouchInjector::tap(AnimatedCursor::getInstance()->get_Cursor());
        advance(1.1f);
    }

    void tap(engine::Node* button) {
        ASSERT_TRUE(engine::TouchInjector::tap(button));
        step();
    }
    // Chooses the side and waits for the betting panel to slide in.
    void choose(int selectTag) {
        tap(inDiceFrame(selectTag));
        advance(0.5f);
    }
    void tapQuickBet(int tag) { tap(inBetting(tag)); }
    void tapBet() { tap(inBetting(TaiXiuBoard::kTagBet)); }
    // 1000 on the side chosen.
    void stake() {
        tapQuickBet(55);
        tapBet();
    }

    // A round detail of `session` at `stage`, listing the player's own bets of the round.
    void serverSendsRound(TaiXiuState stage, int32_t seconds, const std::string& session, int32_t ownTai = 0,
                          int32_t ownXiu = 0) {
        serverSends(MINI_GAME_CMD, roundWithQuickBets(stage, seconds, session, ownTai, ownXiu));
    }
    // The round of `session` in its result stage, its dice rolled.
    void serverSendsRolledRound(const std::string& session, const std::vector<int>& dice) {
        MiniGameMessage answer = roundWithQuickBets(kTaiXiuState_Result, 0, session, 0, 0);
        for (int die : dice) answer.mutable_taixiudata()->add_dicevalue(die);
        serverSends(MINI_GAME_CMD, answer);
    }
    // The round data, offering the quick bets of `quickBets`.
    MiniGameMessage roundWithQuickBets(TaiXiuState stage, int32_t seconds, const std::string& session, int32_t ownTai,
                                       int32_t ownXiu) const {
        MiniGameMessage answer = roundData(stage, seconds, session, ownTai, ownXiu);
        for (int32_t amount : quickBets) answer.mutable_taixiudata()->add_settingdata(amount);
        return answer;
    }
    // The periodic update, listing the player's own bets of the round.
    void serverSendsUpdate(int32_t ownTai, int32_t ownXiu) {
        MiniGameMessage answer;
        answer.set_command(TAIXIU_UPDATE_DATA);
        MiniGameData* data = answer.mutable_taixiudata();
        data->set_session("7");
        data->mutable_betmsg()->add_betdata(ownTai);
        data->mutable_betmsg()->add_betdata(ownXiu);
        serverSends(MINI_GAME_CMD, answer);
    }
    // Taps the quick bet of `amount` (one of quickBets), then Bet.
    void stakeOf(int32_t amount) {
        const auto quick = std::find(quickBets.begin(), quickBets.end(), amount);
        ASSERT_NE(quick, quickBets.end()) << amount;
        tapQuickBet(TaiXiuBoard::kQuickBetTags[quick - quickBets.begin()]);
        tapBet();
    }
    void serverNoticeArrives() { serverSends(SYSTEM_CMD, serverNotice(1, "Not now")); }
    // A bet answer with `betData` as given (the player's own bets of the round, Tài then Xỉu).
    void serverAnswersBetWith(const std::vector<int32_t>& own) {
        MiniGameMessage answer;
        answer.set_command(TAIXIU_BET);
        MiniGameBetMessage* bet = answer.mutable_betmsg();
        for (int32_t amount : own) bet->add_betdata(amount);
        serverSends(MINI_GAME_CMD, answer);
    }
    // A round's result; the money after it and the animation's seconds tell when it was made.
    void serverSendsResult(std::vector<int> dice, int64_t deltaGold, const std::string& time, int64_t endGold = 0,
                           int32_t timeAnimation = 0) {
        MiniGameMessage answer;
        answer.set_command(TAIXIU_RESULT);
        MiniGameResultMessage* result = answer.mutable_resultmsg();
        for (int die : dice) result->add_dicevalue(die);
        result->set_deltagold(deltaGold);
        result->set_time(time);
        result->set_endgold(endGold);
        result->set_timeanimation(timeAnimation);
        serverSends(MINI_GAME_CMD, answer);
    }
    // The connection drops and the client logs in again; the lost-connection notice, which would
    // take the player to the log-in screen, is put away so the window takes taps again.
    void loseConnection() {
        client.host().deliverDisconnected();
        step();
        logIn();
        screen->removeChildByTag(SceneBase::kTagNoticeToLogin);
    }

    // The five quick bets of the rounds the server sends; none gives the window's own.
    std::vector<int32_t> quickBets;

    size_t moneyRequests() const {
        size_t count = 0;
        for (const DravoMessage& sent : client.sent().envelopes()) {
            if (sent.has_playermsg() && sent.playermsg().command() == GET_MONEY_PLAYER) ++count;
        }
        return count;
    }
    size_t coinWaves() const { return engine::NodeQuery::findAllByType<AnimatedCoinWave>(diceFrame()).size(); }
    std::vector<std::string> floatingMoney() const {
        std::vector<std::string> texts;
        for (engine::Node* child : diceFrame()->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child);
            if (label != nullptr && child->getTag() == TaiXiuDialog::kTagFloatingMoney) {
                texts.push_back(label->getString());
            }
        }
        return texts;
    }
};
