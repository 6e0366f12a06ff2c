/*
 * Brings up the Mini Poker screen for tests and builds the server answers they send it. The
 * constructor writes the sprite sheets, logs in, gives the controller a data answer and only then
 * creates the scene, so the bet levels are known when the screen opens. Tests press buttons by
 * tag, send answers made with result(), and read the effects back through starts() and plays().
 */
#pragma once

#include <string>
#include <vector>

#include "Controller/NewLoginController/NewLoginController.h"
#include "Controller/NewMiniPokerController/NewMiniPokerController.h"
#include "engine/AudioEngine.h"
#include "engine/NodeQuery.h"
#include "engine/TouchInjector.h"
#include "engine/ui/Button.h"
#include "minigames/SlotWidgetTest.h"
#include "minigames/minipoker/NewMiniPokerScene.h"
#include "minipoker.pb.h"
#include "scenes/SceneTestBed.h"

// The Mini Poker screen on a logged-in client (gold 5.000, chip 700) with the slot sheets written as
// files, after a data answer with three gold bet levels of nine rows each and two chip levels.
class MiniPokerScreenTest : public SceneTestBed {
public:
    // Against the levels in dataAnswer(), this gold covers bets of 100 and 1000 but not 10000,
    // while the chips cover both of theirs, 10 and 20. Changing an amount can change which bets
    // the player can afford.
    static constexpr int64_t kGold = 5000;
    static constexpr int64_t kChip = 700;

protected:
    MiniPokerScreenTest() {
        std::map<std::string, engine::Size> sizes;
        // One frame for each card id, mp_0.png to mp_51.png.
        for (int id = 0; id < 52; ++id) sizes["mp_" + std::to_string(id) + ".png"] = engine::Size(100, 140);
        sizes["mini_poker_panel_normal.png"] = engine::Size(300, 50);
        sizes["mini_poker_bg_footer.png"] = engine::Size(960, 200);
        sizes["mini_poker_panel.png"] = engine::Size(760, 380);
        sizes["mini_poker_bg_card.png"] = engine::Size(620, 190);
        writeSlotSheets(folder, sizes, engine::Size(100, 50));
        // The sheets must be written and the resource root set before the scene is created further
        // down.
        engine::FileUtils::getInstance()->setResourceRoot(folder.path());
        engine::SpriteFrameCache::getInstance()->registerFrame("main_background.png", engine::Size(kWidth, kHeight));
        logIn();
        // The balances are set after logging in and before the scene exists, so the screen opens
        // with them.
        PlayerInfoObj* me = NewLoginController::getInstance()->getMyPlayerInfoObj();
        me->setFreeMoney(kGold);
        me->setPaidMoney(kChip);
        poker = NewMiniPokerController::getInstance();
        serverSends(MINI_POKER_CMD, dataAnswer());
        poker->reset();
        mini = replaceScreen(NewMiniPokerScene::create());
        step();
        // Sounds played while the screen opened are dropped, so plays() starts from zero in each
        // test.
        engine::AudioEngine::getInstance()->clearRecord();
    }

public:
    static MiniPokerMessage dataAnswer() {
        MiniPokerMessage answer;
        answer.set_command(MP_GET_DATA);
        MiniPokerGetDataMessage* data = answer.mutable_getdatamsg();
        data->set_jackpotresult(MPJ_X2);
        // Levels of one money type stand together and rise. The jackpot is a thousand times the
        // bet, so a bet of 100 has 100000.
        const struct {
            MoneyType type;
            int64_t bet;
        } levels[] = {{FREE_MONEY, 100}, {FREE_MONEY, 1000}, {FREE_MONEY, 10000}, {PAID_MONEY, 10}, {PAID_MONEY, 20}};
        for (const auto& level : levels) {
            MiniPokerReward* reward = data->add_rewards();
            reward->set_moneytype(level.type);
            reward->set_betmoney(level.bet);
            reward->set_currentjackpot(level.bet * 1000);
            for (int hand = 1; hand <= 9; ++hand) {
                reward->add_types(static_cast<MPType>(hand));
                // The win grows with the row: at a bet of 100, row 3 pays 300. Row 9 carries -1 in
                // place of an amount.
                reward->add_winmoney(hand == 9 ? -1 : level.bet * hand);
                // The texts are told apart by position. Only the third differs from row to row, so
                // a label reading "vn" or "kh" shows that the wrong position was used.
                Language* name = reward->add_textmptype();
                for (const char* language : {"vn", "kh"}) name->add_lang(language);
                name->add_lang("hand " + std::to_string(hand));
            }
        }
        return answer;
    }
    static MiniPokerMessage result(MPType type, int64_t win, std::vector<int> cards, std::vector<int> highlight) {
        MiniPokerMessage answer;
        answer.set_command(MP_RESULT);
        MiniPokerResultMessage* result = answer.mutable_resultmsg();
        result->set_type(type);
        result->set_winmoney(win);
        // The jackpot and multiplier differ from those in dataAnswer(), so a screen that kept the
        // old ones would be noticed.
        result->set_currentjackpot(123456);
        result->set_typejackpotresult(MPJ_X4);
        for (int card : cards) result->add_result(card);
        for (int card : highlight) result->add_highlight(card);
        return answer;
    }

protected:
    engine::ui::Button* button(int tag) const {
        // The cast gives null when the node with this tag is not a button, so callers need a tag
        // that names one.
        return dynamic_cast<engine::ui::Button*>(engine::NodeQuery::findByTag(mini, tag));
    }
    void tap(int tag) { engine::TouchInjector::tap(button(tag)); }
    // The start requests sent so far.
    std::vector<MiniPokerStartMessage> starts() const {
        std::vector<MiniPokerStartMessage> sent;
        for (const DravoMessage& envelope : client.sent().envelopes()) {
            // Both checks are needed: the type picks out this game's messages, and the command
            // picks the starts among them.
            if (envelope.msgtype() == MINI_POKER_CMD && envelope.minipokermsg().command() == MP_START) {
                sent.push_back(envelope.minipokermsg().startmsg());
            }
        }
        return sent;
    }
    size_t plays(const char* sound) const { return engine::AudioEngine::getInstance()->countPlays(sound); }

    NewMiniPokerController* poker = nullptr;
    NewMiniPokerScene* mini = nullptr;
};
