#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Controller/Controller.h"
#include "minigames/MiniPokerScreenTest.h"
#include "minigames/SlotScreenTest.h"
#include "system.pb.h"
#include "ui/DialogWaiting.h"

namespace {

// A mini-game screen's history button against a server that gives no answer to it: each way its
// wait ends, with whether the player is told that the server did not answer.
template <class Screen>
class HistorySpinnerTest : public Screen {
protected:
    // Long enough for a toast to rise and go.
    static constexpr float kToastSeconds = 10.0f;
    struct Way {
        const char* name;
        std::function<void()> end;
        bool toldNoAnswer;
    };
    std::vector<Way> ways() {
        return {
            {"no answer", [this] { this->advance(static_cast<float>(DialogWaiting::kDefaultSeconds)); }, true},
            // A list is refused in its own answer, not by a notice: the wait goes on to its time-out,
            // which tells the player.
            {"a server notice, then no answer",
             [this] {
                 this->serverSends(SYSTEM_CMD, this->serverNotice(0, "Busy"));
                 this->advance(static_cast<float>(DialogWaiting::kDefaultSeconds));
             },
             true},
        };
    }
    int historyRequests() const {
        int count = 0;
        for (const DravoMessage& envelope : this->client.sent().envelopes()) {
            const bool slot = envelope.has_slotmachinemsg() && envelope.slotmachinemsg().command() == SLM_HISTORY;
            const bool poker = envelope.has_minipokermsg() && envelope.minipokermsg().command() == MP_HISTORY;
            count += slot || poker ? 1 : 0;
        }
        return count;
    }
    // Every way frees the screen: the spinner goes, the button asks again, and back leaves.
    void expectEveryWayFreesTheScreen(SceneBase* screen, int historyTag, int backTag) {
        for (const Way& way : ways()) {
            SCOPED_TRACE(way.name);
            const int before = historyRequests();
            this->tap(historyTag);
            ASSERT_TRUE(screen->getWaitingDialog()->isVisible());

            way.end();

            EXPECT_FALSE(screen->getWaitingDialog()->isVisible());
            EXPECT_EQ(this->toastSays(screen, this->text(Controller::kConnectionFailedKey)), way.toldNoAnswer);
            screen->removeChildByTag(SceneBase::kTagError);  // the player closes a server's notice
            this->advance(kToastSeconds);
            this->tap(historyTag);
            EXPECT_EQ(historyRequests(), before + 2) << "the button asks again";
            screen->disableWaitingDialog();
        }
        const size_t changes = this->sceneChanges().size();
        this->tap(backTag);
        this->step();
        EXPECT_GT(this->sceneChanges().size(), changes) << "back leaves";
    }
};

using SlotHistorySpinnerTest = HistorySpinnerTest<SlotScreenTest>;
using MiniPokerHistorySpinnerTest = HistorySpinnerTest<MiniPokerScreenTest>;

}  // namespace

TEST_F(SlotHistorySpinnerTest, AnUnansweredHistoryFreesTheScreenForAnotherAskAndForBack) {
    expectEveryWayFreesTheScreen(machine, NewSlotMachineScene::SLOT_BTN_HISTORY, NewSlotMachineScene::SLOT_BTN_BACK);
}

TEST_F(MiniPokerHistorySpinnerTest, AnUnansweredHistoryFreesTheScreenForAnotherAskAndForBack) {
    expectEveryWayFreesTheScreen(mini, NewMiniPokerScene::MINI_POKER_BTN_HISTORY,
                                 NewMiniPokerScene::MINI_POKER_BTN_BACK);
}
