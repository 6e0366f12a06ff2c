/*
 * Puts the slot screen on a logged-in client whose server answers are built by hand, so tests can
 * tap buttons, feed spin results and read what was sent. The constructor writes the sheets, logs
 * in, sets the balances and delivers the bet levels before it creates the screen. From there a
 * test typically taps by tag, sends a result() answer, waits with untilReelsStop() and checks
 * gold(), the audio record or sentOf().
 */
#pragma once

#include <string>
#include <vector>

#include "Controller/NewLoginController/NewLoginController.h"
#include "Controller/NewSlotMachineController/NewSlotMachineController.h"
#include "engine/AudioEngine.h"
#include "engine/NodeQuery.h"
#include "engine/TouchInjector.h"
#include "engine/ui/Button.h"
#include "minigames/SlotWidgetTest.h"
#include "minigames/slotmachine/NewSlotMachineScene.h"
#include "scenes/SceneTestBed.h"
#include "slotmachine.pb.h"

// The slot screen on a logged-in client (gold 5.000, chip 700) with the slot sheets written as files,
// after a data answer with gold bets 100 and 100.000.000 and a chip bet of 10.
class SlotScreenTest : public SceneTestBed {
public:
    static constexpr int64_t kGold = 5000;
    static constexpr int64_t kChip = 700;

    static SlotMachineMessage dataAnswer() {
        SlotMachineMessage answer;
        answer.set_command(SLM_GET_DATA);
        SlotMachineGetDataMessage* data = answer.mutable_getdatamsg();
        const struct {
            MoneyType type;
            int64_t bet;
        } levels[] = {{FREE_MONEY, 100}, {FREE_MONEY, 100000000}, {PAID_MONEY, 10}};
        for (const auto& level : levels) {
            data->add_moneytype(level.type);
            data->add_betmoney(level.bet);
            data->add_currentjackpot(level.bet * 1000);
        }
        return answer;
    }
    // One spin per entry of `spins`: its winning lines with a win of 100 each, stops 0 to 4.
    static SlotMachineMessage result(const std::vector<std::vector<int>>& spins, int fruits = 0) {
        SlotMachineMessage answer;
        answer.set_command(SLM_RESULT);
        SlotMachineResultMessage* result = answer.mutable_resultmsg();
        for (const std::vector<int>& lines : spins) {
            SlotMachineResultInfo* spin = result->add_result();
            for (int line : lines) {
                spin->add_linewin(line);
                spin->add_moneywin(100);
            }
            spin->set_currentjackpot(777);
            // One stop index per reel, in reel order, the same for each spin; tests that need
            // other stops must change the message themselves.
            for (int stop : {10, 9, 8, 7, 6}) spin->add_resultindex(stop);
        }
        // With the default of 0 the list stays empty; otherwise it holds that many entries, all
        // CHERRY.
        for (int i = 0; i < fruits; ++i) result->add_itemminigame(CHERRY);
        return answer;
    }

protected:
    SlotScreenTest() {
        std::map<std::string, engine::Size> sizes;
        // These frames get a realistic size because the sheets would otherwise give them the 60 x
        // 40 fallback passed to writeSlotSheets below.
        for (const char* symbol : {"apple", "grape", "orange", "strawberry", "water_melon", "cherry", "seven", "wild",
                                   "scatter", "bonus", "jackpot"}) {
            sizes[std::string(symbol) + ".png"] = engine::Size(130, 110);
        }
        sizes["slot_bg.png"] = engine::Size(kWidth, kHeight);
        sizes["slot_bubble.png"] = engine::Size(90, 90);
        sizes["bonus_bubble.png"] = engine::Size(150, 150);
        sizes["slot_btn_rotate.png"] = engine::Size(150, 150);
        sizes["slot_btn_auto_rotate.png"] = engine::Size(110, 60);
        writeSlotSheets(folder, sizes, engine::Size(60, 40));
        // The sheets must be on disk and the root pointed at them before the screen is created,
        // since its frames come from these files.
        engine::FileUtils::getInstance()->setResourceRoot(folder.path());
        logIn();
        PlayerInfoObj* me = NewLoginController::getInstance()->getMyPlayerInfoObj();
        // The balances are set after the login, on the player object that the login controller
        // holds, and gold() reads them back through the same controller.
        me->setFreeMoney(kGold);
        me->setPaidMoney(kChip);
        slot = NewSlotMachineController::getInstance();
        slot->setIsJackpot(false);
        // The bet levels arrive before the screen exists, so it is created with the controller's
        // data already in place.
        serverSends(SLOT_MACHINE_CMD, dataAnswer());
        machine = replaceScreen(NewSlotMachineScene::create());
        step();
        // Sounds played while the screen was being set up are dropped, so a test sees just those
        // it causes itself.
        engine::AudioEngine::getInstance()->clearRecord();
    }

    engine::ui::Button* button(int tag) const {
        // Searches direct children only. The result is null when no child has the tag or when the
        // first one that has it is not a button, and tap() passes that on unchecked.
        for (engine::Node* child : machine->getChildren()) {
            if (child->getTag() == tag) return dynamic_cast<engine::ui::Button*>(child);
        }
        return nullptr;
    }
    void tap(int tag) { engine::TouchInjector::tap(button(tag)); }
    std::vector<SlotMachineMessage> sentOf(SlotMachineCommand command) const {
        std::vector<SlotMachineMessage> sent;
        for (const DravoMessage& envelope : client.sent().envelopes()) {
            // The envelope type is tested first, so the slot command is read just from envelopes
            // that are slot messages. The copies keep their sending order.
            if (envelope.msgtype() == SLOT_MACHINE_CMD && envelope.slotmachinemsg().command() == command) {
                sent.push_back(envelope.slotmachinemsg());
            }
        }
        return sent;
    }
    int64_t gold() const { return NewLoginController::getInstance()->getUserMoney(FREE_MONEY); }
    // Steps frames until the five reels of the spin just answered have all stopped.
    void untilReelsStop() {
        // The reels need time to start; without this wait the loop could find them all still and
        // end before the spin had begun.
        advance(0.5f);
        const auto moving = [this] {
            for (UIFruitColumn* reel : machine->getReels()) {
                if (reel->getIsUpdate()) return true;
            }
            return false;
        };
        // The frame limit turns a reel that never stops into a failed assertion instead of an
        // endless test. ASSERT leaves only this helper, so the calling test goes on after a
        // failure.
        for (int frame = 0; frame < 1200 && moving(); ++frame) step();
        ASSERT_FALSE(moving());
    }

    NewSlotMachineController* slot = nullptr;
    NewSlotMachineScene* machine = nullptr;
};
