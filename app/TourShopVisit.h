#pragma once

#include <string>

#include "TourLeg.h"

class NewMainScene;
class ShopScene;

// The tour's visit to the shop: it taps the "+" of the lobby's gold balance, waits for the shop to
// slide in with the tabs of the shop data, names them and shows the screen, taps the second tab and
// names the dialog it opens, then leaves by the shop's back button and waits for the slide-out.
// Engine's thread only.
class TourShopVisit : public TourLeg {
public:
    // The longest wait for the shop to come up with its tabs, or to go.
    static constexpr float kWaitSeconds = 3.0f;
    // The pause between two taps in the shop, as a player's would be.
    static constexpr float kLookSeconds = 1.0f;

    bool onFrame(TourNarrator& narrator, const std::string& screen) override;

private:
    enum class Step { OpenShop, WaitForShop, SecondTab, Back, WaitForLobby };

    void openShop(TourNarrator& narrator, NewMainScene* lobby);
    void waitForShop(TourNarrator& narrator, ShopScene* shop);
    void tapSecondTab(TourNarrator& narrator, ShopScene* shop);
    void tapBack(TourNarrator& narrator, ShopScene* shop);
    bool waitForLobby(TourNarrator& narrator, ShopScene* shop);
    void nextStep(TourNarrator& narrator, Step step);

    Step step_ = Step::OpenShop;
    float stepSince_ = 0.0f;
};
