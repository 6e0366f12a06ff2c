#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Controller/NewTaiXiuController/NewTaiXiuController.h"
#include "dravo.pb.h"
#include "engine/Node.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "minigame.pb.h"
#include "minigames/taixiu/AnimatedCursor.h"
#include "minigames/taixiu/Clock.h"
#include "minigames/taixiu/TaiXiuBoard.h"
#include "minigames/taixiu/TaiXiuDialog.h"
#include "scenes/SceneTestBed.h"

// A logged-in client on a running screen with the Tài Xỉu window made and its floating button put
// on the screen by the ticker.
class TaiXiuTestBed : public SceneTestBed {
protected:
    TaiXiuTestBed() {
        // The frames and textures are registered by name and size alone, before the dialog is
        // made, so its widgets find them and get usable dimensions.
        engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
        frames->registerFrame("tx_frame_xingau.png", engine::Size(300, 200));
        frames->registerFrame("tx_results_tai.png", engine::Size(30, 30));
        frames->registerFrame("tx_results_xiu.png", engine::Size(30, 30));
        frames->registerFrame("et_username.png", engine::Size(300, 60));
        frames->registerFrame("button_square_red.png", engine::Size(60, 45));
        for (const char* icon : {"TaiXiu/tx_miniicon.png", "TaiXiu/tx_miniicon_tap.png"}) {
            engine::TextureCache::getInstance()->addTexture(icon, engine::Size(80, 80));
        }
        logIn();
        // The clock singleton is created by this call, ahead of the dialog and of the first step,
        // so the ticker exists when that frame runs.
        Clock::getInstance();
        dialog = TaiXiuDialog::getInstance();
        board = dialog->getBoard();
        // One frame has to pass before the floating button is on the screen.
        step();
    }

    engine::Node* mainPanel() const { return board->getChildByTag(TaiXiuBoard::kTagMainPanel); }
    // The dice frame is a child of the main panel, not of the board, so its widgets can't be found
    // from the board by tag alone.
    engine::Node* diceFrame() const { return mainPanel()->getChildByTag(TaiXiuBoard::kTagDiceFrame); }
    engine::Node* bettingPanel() const { return board->getChildByTag(TaiXiuBoard::kTagBettingPanel); }
    template <class T = engine::ui::Button>
    T* inDiceFrame(int tag) const {
        // The cast is not checked at run time: T must match the widget behind the tag, and the
        // default fits buttons only. The two helpers below make the same assumption.
        return static_cast<T*>(diceFrame()->getChildByTag(tag));
    }
    engine::ui::Button* inBetting(int tag) const {
        return static_cast<engine::ui::Button*>(bettingPanel()->getChildByTag(tag));
    }
    engine::ui::Button* inMain(int tag) const {
        return static_cast<engine::ui::Button*>(mainPanel()->getChildByTag(tag));
    }
    std::string clockText() const { return inDiceFrame<engine::ui::Text>(TaiXiuBoard::kTagRoundClock)->getString(); }
    engine::ui::Text* statusText() const { return inDiceFrame<engine::ui::Text>(TaiXiuBoard::kTagStatus); }
    // A release on the button, as the window's handler sees it.
    void press(engine::ui::Button* button) {
        // Calls the handler directly, so no hit test takes place and no Began event comes first;
        // the button reacts even if it is covered or off the screen.
        dialog->callBackTouchBtn(button, engine::ui::Widget::TouchEventType::Ended);
    }

    // The Tài Xỉu requests sent so far, by command.
    std::vector<int> taiXiuCommands() const {
        std::vector<int> commands;
        for (const DravoMessage& sent : client.sent().envelopes()) {
            if (sent.msgtype() == MINI_GAME_CMD) commands.push_back(sent.minigamemsg().command());
        }
        return commands;
    }
    size_t countCommand(int command) const {
        const std::vector<int> commands = taiXiuCommands();
        return static_cast<size_t>(std::count(commands.begin(), commands.end(), command));
    }
    // The server takes a bet: the player's bets this round on each side, totals and deduction alike.
    void serverAnswersBet(int32_t tai, int32_t xiu) {
        MiniGameMessage answer;
        answer.set_command(TAIXIU_BET);
        MiniGameBetMessage* bet = answer.mutable_betmsg();
        for (int32_t amount : {tai, xiu}) {
            bet->add_betdata(amount);
            bet->add_totalbetgold(amount);
        }
        bet->set_deltamoney(static_cast<int64_t>(tai) + xiu);
        serverSends(MINI_GAME_CMD, answer);
    }
    // A round detail of `session` at `stage`, listing the player's own bets of the round.
    static MiniGameMessage roundData(TaiXiuState stage, int32_t seconds, const std::string& session, int32_t ownTai,
                                     int32_t ownXiu) {
        MiniGameMessage answer;
        answer.set_command(TAIXIU_GET_DATA);
        MiniGameData* data = answer.mutable_taixiudata();
        data->set_stage(stage);
        data->set_remainbettime(seconds);
        data->set_remainnextround(seconds);
        data->set_session(session);
        data->mutable_betmsg()->add_betdata(ownTai);
        data->mutable_betmsg()->add_betdata(ownXiu);
        return answer;
    }
    // The server balances the sides and refunds `refund` to the player (user `userId`).
    void serverRefunds(int32_t refund, int32_t userId = kMyUserId) {
        MiniGameMessage answer;
        answer.set_command(TAIXIU_CANCUA);
        MiniGameCanCua* balancing = answer.mutable_cancua();
        balancing->add_lstuseridrefund(userId);
        balancing->add_lstmoneyrefund(refund);
        serverSends(MINI_GAME_CMD, answer);
    }
    // The bets sent so far: Tài, then Xỉu.
    using Bet = std::pair<int32_t, int32_t>;
    std::vector<Bet> sentBets() const {
        std::vector<Bet> bets;
        for (const DravoMessage& sent : client.sent().envelopes()) {
            if (sent.has_minigamemsg() && sent.minigamemsg().command() == TAIXIU_BET) {
                const MiniGameBetMessage& bet = sent.minigamemsg().betmsg();
                bets.emplace_back(bet.betdata(0), bet.betdata(1));
            }
        }
        return bets;
    }
    std::string amountShown() const {
        auto* box = bettingPanel()->getChildByTag(TaiXiuBoard::kTagAmountBox);
        return static_cast<engine::ui::Text*>(box->getChildByTag(TaiXiuBoard::kTagAmountText))->getString();
    }
    // My bets as the labels show them once they have rolled: Tài, then Xỉu.
    std::pair<std::string, std::string> myBetLabels() {
        advance(1.0f);
        return {inDiceFrame<engine::ui::Text>(TaiXiuBoard::kTagTaiMyBet)->getString(),
                inDiceFrame<engine::ui::Text>(TaiXiuBoard::kTagXiuMyBet)->getString()};
    }
    void ticks(int count) {
        for (int i = 0; i < count; ++i) dialog->clock(1);
    }

    TaiXiuDialog* dialog = nullptr;
    TaiXiuBoard* board = nullptr;
};
