#pragma once

#include <string>

#include "TourLeg.h"

class NewSlotMachineScene;

// The guided tour's visit to the slot machine: from the lobby it swipes the game pages until the slot
// machine's icon is on the screen and taps it; on the slot screen it taps the spin button, follows
// the reels to their stop, says the winning lines and what the spin credited, and taps the back
// button to return to the lobby. Engine's thread only.
class TourSlotSpin : public TourLeg {
public:
    // How long a page takes to slide in after a swipe, and a little more.
    static constexpr float kPageTurnSeconds = 0.5f;
    // The longest wait for the slot screen to open and for a spin to be credited.
    static constexpr float kWaitSeconds = 20.0f;
    // How long the result stays on the screen before the tour leaves.
    static constexpr float kResultSeconds = 1.0f;

    bool onFrame(TourNarrator& narrator, const std::string& screen) override;

private:
    enum class Step { FindIcon, PageTurn, Opening, Spinning, Rolling, Stopped, Credited, Leaving };

    void findIcon(TourNarrator& narrator);
    void checkPageTurn(TourNarrator& narrator);
    void followSpin(TourNarrator& narrator, NewSlotMachineScene* machine);
    static void tapMachineButton(TourNarrator& narrator, int tag, const std::string& what);
    void nextStep(Step step, const TourNarrator& narrator);
    float stepFor(const TourNarrator& narrator) const;

    Step step_ = Step::FindIcon;
    float stepSince_ = 0.0f;
    long pageBeforeSwipe_ = -1;
    bool over_ = false;
};
