/*
 * Drives one round on the slot machine through the same touches a player would make, one step at a
 * time. Finding the icon and checking the page turn form a loop that runs until the icon's page is
 * current; the tap on the icon leads to the slot screen. There a single method follows the spin by
 * polling the reels and the controller, since nothing here is called back when they change. Step
 * and start time change together in nextStep(), and every timeout is measured from there. A visit
 * that can't go on sets over_, which the frame handler returns.
 */
#include "TourSlotSpin.h"

#include "TourNarrator.h"

#include "Controller/NewLoginController/NewLoginController.h"
#include "Controller/NewSlotMachineController/NewSlotMachineController.h"
#include "Controller/NewSlotMachineController/SlotMachineResultItem.h"
#include "Controller/NewSlotMachineController/SlotMachineResultObj.h"
#include "Utils/Utility.h"
#include "dravo.pb.h"
#include "engine/TouchInjector.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"
#include "minigames/slotmachine/NewSlotMachineScene.h"
#include "minigames/slotmachine/UIFruitColumn.h"
#include "scenes/Main/NewMainScene.h"

namespace {

// Also the tag under which the lobby's pages hold the game's icon, as pageOf() and the tap in
// findIcon() use it.
constexpr int kSlotMachineGame = SLOT_MACHINE_CMD;
// A drag in several moves rather than one jump, so that the page view sees the finger travel.
constexpr int kSwipeMoves = 6;

// The page of the lobby that holds the game's icon, or -1.
long pageOf(engine::ui::PageView* pages, int game) {
    for (size_t i = 0; i < pages->getPages().size(); ++i) {
        if (pages->getPages().at(i)->getChildByTag(game) != nullptr) return static_cast<long>(i);
    }
    return -1;
}

// A finger drawn across half the page view, right to left for the next page (left to right for the
// previous one); returns whether the touch was taken.
bool swipe(engine::ui::PageView* pages, int direction) {
    const engine::Size& size = pages->getContentSize();
    // For a width of 800 and direction 1 the finger goes down at x 600 and ends at 200, in six
    // moves of about 67 each; direction -1 runs the same path backwards.
    const float from = direction > 0 ? 0.75f * size.width : 0.25f * size.width;
    const float to = direction > 0 ? 0.25f * size.width : 0.75f * size.width;
    const float y = size.height / 2;
    const bool taken = engine::TouchInjector::touchDown(pages->convertToWorldSpace(engine::Vec2(from, y)));
    for (int i = 1; i <= kSwipeMoves; ++i) {
        // Computed from the start point each time rather than added up, so the last move lands on
        // the end point.
        const float x = from + (to - from) * static_cast<float>(i) / kSwipeMoves;
        engine::TouchInjector::touchMove(pages->convertToWorldSpace(engine::Vec2(x, y)));
    }
    // Sent even if the touch was not taken, so that no finger stays down for the next touch.
    engine::TouchInjector::touchUp();
    return taken;
}

bool anyReelTurning(const NewSlotMachineScene* machine) {
    for (const UIFruitColumn* reel : machine->getReels()) {
        if (reel->getIsUpdate()) return true;
    }
    return false;
}

// The winning lines of the spin shown, numbered as the screen labels them.
std::string winningLines() {
    // The result object and the spin in it may both be absent, which reads the same as a spin
    // without a winning line.
    SlotMachineResultObj* result = NewSlotMachineController::getInstance()->getResultObj();
    SlotMachineResultItem* spin = result != nullptr ? result->getGameResult() : nullptr;
    if (spin == nullptr || spin->getListLineWin().empty()) return "none";
    std::string lines;
    for (int32_t line : spin->getListLineWin()) lines += (lines.empty() ? "" : ", ") + std::to_string(line + 1);
    return lines;
}

}  // namespace

bool TourSlotSpin::onFrame(TourNarrator& narrator, const std::string& screen) {
    switch (step_) {
        case Step::FindIcon:
            // On any other screen the step simply waits for the lobby.
            if (screen == "NewMainScene") findIcon(narrator);
            break;
        case Step::PageTurn:
            // The page index is looked at only after the slide has had its time, so a page still
            // moving isn't taken for a failed swipe.
            if (stepFor(narrator) >= kPageTurnSeconds) checkPageTurn(narrator);
            break;
        case Step::Opening:
            if (screen == "NewSlotMachineScene") {
                // Tapped once, on the first frame that names the slot screen, because the step
                // changes right after it.
                tapMachineButton(narrator, NewSlotMachineScene::SLOT_BTN_ROTATE, "the spin button");
                nextStep(Step::Spinning, narrator);
            } else if (stepFor(narrator) >= kWaitSeconds) {
                narrator.say("the slot machine did not open");
                over_ = true;
            }
            break;
        case Step::Spinning:
        case Step::Rolling:
        case Step::Stopped:
        case Step::Credited:
            // The cast leaves the spin alone in frames where another screen is running.
            if (auto* machine = dynamic_cast<NewSlotMachineScene*>(TourNarrator::runningScreen())) {
                followSpin(narrator, machine);
            }
            break;
        case Step::Leaving:
            over_ = screen == "NewMainScene";
            break;
    }
    return over_;
}

// Turns the pages one swipe at a time towards the slot machine's icon, then taps it.
void TourSlotSpin::findIcon(TourNarrator& narrator) {
    auto* lobby = dynamic_cast<NewMainScene*>(TourNarrator::runningScreen());
    engine::ui::PageView* pages = lobby != nullptr ? lobby->getPageView() : nullptr;
    const long page = pages != nullptr ? pageOf(pages, kSlotMachineGame) : -1;
    // Covers a missing lobby, a missing page view and an icon on none of the pages; each ends the
    // leg.
    if (page < 0) {
        narrator.say("the lobby has no slot machine; nothing to tap for its game icon");
        over_ = true;
        return;
    }
    const long current = pages->getCurrentPageIndex();
    // Only an icon on the current page is tapped, since a touch at one on another page would land
    // off the screen.
    if (page == current) {
        narrator.tap(pages->getPage(page)->getChildByTag(kSlotMachineGame), "the slot machine's game icon");
        nextStep(Step::Opening, narrator);
        return;
    }
    const int direction = page > current ? 1 : -1;
    // Pages count from 0 and are said from 1: a swipe from index 0 to index 1 is announced as page
    // 2.
    narrator.say("swiping the lobby's games to page " + std::to_string(current + direction + 1));
    if (!swipe(pages, direction)) narrator.say("the swipe reached nothing");
    // Kept for checkPageTurn(), which tells a swipe that worked by a changed index.
    pageBeforeSwipe_ = current;
    nextStep(Step::PageTurn, narrator);
}

void TourSlotSpin::checkPageTurn(TourNarrator& narrator) {
    auto* lobby = dynamic_cast<NewMainScene*>(TourNarrator::runningScreen());
    // Without this stop, a page view that ignores the swipe would be swiped forever.
    if (lobby == nullptr || lobby->getPageView()->getCurrentPageIndex() == pageBeforeSwipe_) {
        narrator.say("the swipe turned no page; nothing to tap for the slot machine's game icon");
        over_ = true;
        return;
    }
    // Back to the search, which measures the distance afresh: an icon two pages away takes two
    // rounds of swipe and check.
    nextStep(Step::FindIcon, narrator);
}

// From the tap on the spin button: the reels turn and stop, the lines are shown one by one and the
// win is credited; a moment later the tour leaves. A spin that never ends is given up.
void TourSlotSpin::followSpin(TourNarrator& narrator, NewSlotMachineScene* machine) {
    // The limit applies to Spinning, Rolling and Stopped separately, as each change of step
    // restarts the time. Credited is exempt because it ends by its own, shorter wait.
    if (step_ != Step::Credited && stepFor(narrator) >= kWaitSeconds) {
        narrator.say("slot machine: the spin did not end");
        // Giving up joins the normal way out, so the back button is still tapped after the pause.
        nextStep(Step::Credited, narrator);
        return;
    }
    switch (step_) {
        case Step::Spinning:
            // The turning has to be seen before the stop is looked for; otherwise reels that have
            // not started yet would pass for reels that have stopped.
            if (!anyReelTurning(machine)) break;
            narrator.say("slot machine: the reels spin");
            nextStep(Step::Rolling, narrator);
            break;
        case Step::Rolling:
            if (anyReelTurning(machine)) break;
            narrator.say("slot machine: the reels stop; winning lines " + winningLines());
            nextStep(Step::Stopped, narrator);
            break;
        case Step::Stopped: {
            // Reels at rest don't end the round: the balance is read only once the controller no
            // longer reports playing.
            if (NewSlotMachineController::getInstance()->getIsPlaying()) break;
            const int64_t balance = NewLoginController::getInstance()->getUserMoney(machine->getMoneyType());
            narrator.say("slot machine: won " + machine->getWinText()->getString() + ", credited; balance " +
                         Utility::convertGold(balance));
            nextStep(Step::Credited, narrator);
            break;
        }
        case Step::Credited:
            if (stepFor(narrator) < kResultSeconds) break;
            tapMachineButton(narrator, NewSlotMachineScene::SLOT_BTN_BACK, "the slot machine's back button");
            nextStep(Step::Leaving, narrator);
            break;
        default:
            break;
    }
}

void TourSlotSpin::tapMachineButton(TourNarrator& narrator, int tag, const std::string& what) {
    auto* machine = dynamic_cast<NewSlotMachineScene*>(TourNarrator::runningScreen());
    // Looks among the screen's direct children. A missing screen or button is passed on as null,
    // which the narrator reports as nothing to tap.
    narrator.tap(machine != nullptr ? machine->getChildByTag(tag) : nullptr, what);
}

void TourSlotSpin::nextStep(Step step, const TourNarrator& narrator) {
    step_ = step;
    stepSince_ = narrator.clock();
}

float TourSlotSpin::stepFor(const TourNarrator& narrator) const { return narrator.clock() - stepSince_; }
