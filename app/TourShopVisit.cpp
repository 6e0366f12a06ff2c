/*
 * Walks through the shop as a small state machine, advanced by at most one step per frame. The
 * frame handler finds the lobby and the shop again each time and passes them to the current step's
 * method, so no pointer to either is held between frames. Each change of step also restarts the
 * time from which pauses and timeouts are measured. Failures are narrated rather than returned:
 * the visit still heads for the back button and ends, so a shop that stays shut can't hold up the
 * tour.
 */
#include "TourShopVisit.h"

#include "TourNarrator.h"

#include "engine/Label.h"
#include "engine/NodeQuery.h"
#include "engine/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "scenes/Main/NewMainScene.h"
#include "scenes/Main/PanelMyMoney.h"
#include "scenes/SceneBase.h"
#include "shop/ShopScene.h"
#include "ui/New_icon_money_res.h"

namespace {

// The "+" on the balance plate; a tap on it is a tap on the plate, which opens the shop.
engine::Node* plusOf(PanelMyMoney* balance) {
    if (balance == nullptr) return nullptr;
    for (engine::Sprite* sprite : engine::NodeQuery::findAllByType<engine::Sprite>(balance)) {
        if (sprite->getSpriteFrameName() == TexturePacker::New_icon_money_res::btn_add_money) return sprite;
    }
    return nullptr;
}

std::string captionOf(engine::ui::ControlButton* tab) {
    auto* caption = dynamic_cast<engine::Label*>(tab->getChildByTag(ShopScene::kTagTabCaption));
    return caption != nullptr ? caption->getString() : std::string("(no caption)");
}

std::string dialogOf(ShopScene* shop) {
    engine::Node* dialog = shop->getChildByTag(ShopScene::kTagPaymentDialog);
    return dialog != nullptr ? dialog->getTypeName() : std::string("no dialog");
}

}  // namespace

bool TourShopVisit::onFrame(TourNarrator& narrator, const std::string& screen) {
    auto* lobby = dynamic_cast<NewMainScene*>(TourNarrator::runningScreen());
    // The leg stands still while another screen is running or named; the clock goes on, so that
    // time still counts towards the step's waits.
    if (screen != "NewMainScene" || lobby == nullptr) return false;
    // Null until the shop is a child of the lobby, and null again once it has left; the steps read
    // its presence from this.
    auto* shop = dynamic_cast<ShopScene*>(lobby->getChildByTag(SceneBase::kTagShop));
    const bool looked = narrator.clock() - stepSince_ >= kLookSeconds;
    switch (step_) {
        case Step::OpenShop:
            openShop(narrator, lobby);
            break;
        case Step::WaitForShop:
            waitForShop(narrator, shop);
            break;
        case Step::SecondTab:
            if (looked) tapSecondTab(narrator, shop);
            break;
        case Step::Back:
            if (looked) tapBack(narrator, shop);
            break;
        case Step::WaitForLobby:
            // The one step that can end the leg.
            return waitForLobby(narrator, shop);
    }
    return false;
}

void TourShopVisit::openShop(TourNarrator& narrator, NewMainScene* lobby) {
    // With no "+" found, the narrator says so and the next step runs into its timeout.
    narrator.tap(plusOf(lobby->getGoldPanel()), "the \"+\" of the gold balance");
    nextStep(narrator, Step::WaitForShop);
}

// Until the shop has slid in and built its tabs from the shop data.
void TourShopVisit::waitForShop(TourNarrator& narrator, ShopScene* shop) {
    // Running actions mean the shop is still sliding, when positions on the screen would not be
    // final. The tabs are tested as well because front() below needs at least one.
    const bool ready = shop != nullptr && shop->getNumberOfRunningActions() == 0 && !shop->getTypeTabs().empty();
    if (!ready) {
        if (narrator.clock() - stepSince_ < kWaitSeconds) return;
        narrator.say(shop == nullptr ? "the shop did not open" : "the shop shows no tabs");
        // The way out is the same with or without a shop: Back finds nothing to tap when it is
        // null, and WaitForLobby then ends the leg.
        nextStep(narrator, Step::Back);
        return;
    }
    std::string tabs;
    for (engine::ui::ControlButton* tab : shop->getTypeTabs()) tabs += (tabs.empty() ? "" : ", ") + captionOf(tab);
    narrator.say("the shop is open with the tabs " + tabs);
    narrator.say("on the screen (ShopScene):");
    narrator.printVisibleScene();
    narrator.say("the shop's tab " + captionOf(shop->getTypeTabs().front()) + " shows " + dialogOf(shop));
    nextStep(narrator, Step::SecondTab);
}

void TourShopVisit::tapSecondTab(TourNarrator& narrator, ShopScene* shop) {
    // Set before the early return, so that a shop with fewer than two tabs moves on as well.
    nextStep(narrator, Step::Back);
    if (shop == nullptr || shop->getTypeTabs().size() < 2) return;
    engine::ui::ControlButton* tab = shop->getTypeTabs().at(1);
    narrator.tap(tab, "the shop's tab " + captionOf(tab));
    // Read in the same frame as the tap, so it names the dialog that the tap left in place.
    narrator.say("the shop's tab " + captionOf(tab) + " shows " + dialogOf(shop));
}

void TourShopVisit::tapBack(TourNarrator& narrator, ShopScene* shop) {
    narrator.tap(shop != nullptr ? shop->getChildByTag(ShopScene::kTagBackButton) : nullptr, "the shop's back button");
    nextStep(narrator, Step::WaitForLobby);
}

// Until the shop has slid out and left the lobby.
bool TourShopVisit::waitForLobby(TourNarrator& narrator, ShopScene* shop) {
    // No shop also covers the one that never opened, so that path ends here too.
    if (shop == nullptr) {
        narrator.say("the shop has closed; back in the lobby");
        return true;
    }
    if (narrator.clock() - stepSince_ < kWaitSeconds) return false;
    narrator.say("the shop did not close");
    // Over all the same: the wait is bounded at kWaitSeconds, and the tour goes on.
    return true;
}

void TourShopVisit::nextStep(TourNarrator& narrator, Step step) {
    step_ = step;
    stepSince_ = narrator.clock();
}
