/*
 * Tests the models and rows of the free-coin screens without opening the screens themselves. Model
 * tests build an OnlineGameModel and compare its formatted texts, percentage and picture names;
 * row tests put a cell made from a model onto the test bed's screen and inspect its child nodes,
 * taps and animation. Models are held by a scope guard that gives back the reference from create,
 * while cells belong to the node tree. The fixture registers the pictures beforehand, and the
 * sizes given there feed the positions and widths expected later.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/AudioEngine.h"
#include "engine/Label.h"
#include "engine/NodeQuery.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "engine/TouchInjector.h"
#include "engine/ui/Button.h"
#include "scenes/SceneTestBed.h"
#include "scenes/rewards/BenefitsDelegate.h"
#include "scenes/rewards/BenefitsModel.h"
#include "scenes/rewards/DailyQuestModel.h"
#include "scenes/rewards/OnlineGameModel.h"
#include "scenes/rewards/UIBenefitsCell.h"
#include "scenes/rewards/UIDailyQuestCell.h"
#include "scenes/rewards/UIOnlineGameCell.h"
#include "ui/DialogFrameSupport.h"

namespace {

// Owns the one reference that a model's create hands to the caller and gives it back at the end of
// the scope, also when an ASSERT leaves the test early. Pass it by reference or take its pointer,
// because a copy would call release on the same model again.
template <class Model>
struct Held {
    explicit Held(Model* model) : model(model) {}
    ~Held() { model->release(); }
    Model* operator->() const { return model; }
    Model* model;
};

// Writes one word per callback in the order they arrive. Comparing the whole vector therefore
// proves which action was asked for, that it was asked for once, and that no other came with it.
class RecordingBenefits : public BenefitsDelegate {
public:
    void onVideoAdsAction() override { calls.push_back("video"); }
    void onInviteFbAction() override { calls.push_back("invite"); }
    void onShareFbAction() override { calls.push_back("share"); }
    void onRatingStoreAction() override { calls.push_back("rating"); }
    std::vector<std::string> calls;
};

// The rows on a running plain screen with their pictures registered.
class FreeCoinRowsTest : public SceneTestBed {
protected:
    // The sizes matter as much as the names. The 104 by 12 status bar goes with a fill expected at
    // (2, 6) and 100 wide when full, and the 80 wide reward picture together with the 20 wide
    // shine sets the range of the shine's travel.
    FreeCoinRowsTest() {
        for (const char* name : {"button_square_blue.png", "button_square_blue_tap.png"}) frame(name, 140, 50);
        frame("Mcoin.png", 30, 30);
        frame("dialog_popup_line.png", 100, 2);
        frame("freemcoin_icon_claimed.png", 60, 40);
        frame("freemcoin_rollcall_highlight.png", 138, 260);
        frame("freemcoin_rollcall_disabled.png", 138, 260);
        frame("freemcoin_online_statusbar.png", 104, 12);
        frame("freemcoin_online_status.png", 20, 8);
        frame("freemcoin_online_status_yellow.png", 20, 8);
        frame("freemcoin_shine.png", 20, 80);
        // Pictures 1 to 7 each come with a mask, matching the two names an OnlineGameModel derives
        // from its money.
        for (int i = 1; i <= 7; ++i) {
            frame("freemcoin_rollcall_" + std::to_string(i) + ".png", 80, 80);
            frame("freemcoin_rollcall_" + std::to_string(i) + "mask.png", 80, 80);
        }
        // The logo is registered as a texture under its own key, not as a sprite frame like the
        // pictures above.
        engine::TextureCache::getInstance()->addTexture(UIBenefitsCell::kFacebookLogo, engine::Size(20, 20));
    }
    static void frame(const std::string& name, float width, float height) {
        engine::SpriteFrameCache::getInstance()->registerFrame(name, engine::Size(width, height));
    }
    // The count runs on over the whole test, so callers take it before a tap and compare the
    // difference.
    static size_t taps() { return engine::AudioEngine::getInstance()->countPlays(DialogFrameSupport::kTapSound); }
};

// Each limit belongs to the lower picture: 10000 still gives picture 1 and 10001 gives 2, just as
// 300000 gives 6 and 300001 gives 7. Zero money falls into the first step, and amounts above the
// last limit stay on picture 7.
TEST(OnlineGameModelTest, TheRewardPictureFollowsTheMoney) {
    const struct {
        int money;
        int picture;
    } cases[] = {{0, 1}, {10000, 1}, {10001, 2}, {20001, 3}, {40001, 4}, {150000, 5}, {300000, 6}, {300001, 7}};
    for (const auto& c : cases) {
        Held<OnlineGameModel> model(OnlineGameModel::create(0, "Catte", 60, 0, c.money, false));
        const std::string base = "freemcoin_rollcall_" + std::to_string(c.picture);
        EXPECT_EQ(model->getFileIconGame(), base + ".png") << c.money;
        EXPECT_EQ(model->getFileIconMaskGame(), base + "mask.png") << c.money;
    }
}

// Minutes are cut, not rounded: 1799.5 s is 29.99 minutes and reads as 29. The percentage keeps
// the fraction, 1799.5 / 3600 * 100 = 49.986, so text and bar can differ slightly for the same
// time.
TEST(OnlineGameModelTest, TimesReadInWholeMinutesAndNoTimeNeededGivesAnEmptyBar) {
    Held<OnlineGameModel> half(OnlineGameModel::create(0, "Catte", 3600.0f, 1799.5f, 5000, false));
    EXPECT_EQ(half->getTextTimeTotal(), "60 phút");
    EXPECT_EQ(half->getTextTimeCompleted(), "29 phút");
    EXPECT_NEAR(half->getPercentTime(), 49.986f, 0.01f);
    EXPECT_FALSE(half->isCompleted());
    EXPECT_EQ(half->getTextMoney(), "5.000");

    Held<OnlineGameModel> none(OnlineGameModel::create(0, "Catte", 0.0f, 0.0f, 5000, false));
    EXPECT_EQ(none->getPercentTime(), 0.0f);
    // Time has been reached although none is needed, so a plain division would give infinity here
    // and not a number in the case above. Both must come out as 0.
    Held<OnlineGameModel> reached(OnlineGameModel::create(0, "Catte", 0.0f, 30.0f, 5000, false));
    EXPECT_EQ(reached->getPercentTime(), 0.0f) << "no division by a zero total";
}

TEST_F(FreeCoinRowsTest, AnOnlineCellFillsItsBarByTheTimeReachedAndGreysOutOnceClaimed) {
    Held<OnlineGameModel> half(OnlineGameModel::create(0, "Catte", 3600.0f, 1799.5f, 5000, false));
    UIOnlineGameCell* cell = UIOnlineGameCell::create(138, 260, half.model);
    screen->addChild(cell);
    EXPECT_EQ(cell->getProgressFill()->getSpriteFrameName(), "freemcoin_online_status_yellow.png");
    // A full bar is 100 wide, so the width equals the percentage: 49.986 here, within the
    // tolerance of 49.99, and 100 for the finished game below.
    EXPECT_NEAR(cell->getProgressFill()->getContentSize().width, 49.99f, 0.01f);
    EXPECT_EQ(cell->getProgressFill()->getPosition(), engine::Vec2(2, 6));
    EXPECT_EQ(cell->getClaimedOverlay(), nullptr);

    Held<OnlineGameModel> done(OnlineGameModel::create(1, "Catte", 600.0f, 600.0f, 5000, true));
    UIOnlineGameCell* claimed = UIOnlineGameCell::create(138, 260, done.model);
    screen->addChild(claimed);
    EXPECT_EQ(claimed->getProgressFill()->getSpriteFrameName(), "freemcoin_online_status.png");
    EXPECT_FLOAT_EQ(claimed->getProgressFill()->getContentSize().width, 100.0f);
    ASSERT_NE(claimed->getClaimedOverlay(), nullptr);
    EXPECT_EQ(claimed->getClaimedOverlay()->getLocalZOrder(), UIOnlineGameCell::kOverlayDepth);
    EXPECT_NE(claimed->getClaimedOverlay()->getChildByTag(UIOnlineGameCell::kTagClaimedMark), nullptr);

    // The shine crosses the picture towards (picture width + its width / 2) in 2 s after a pause
    // of at most 5 s, then starts over from the left.
    const float start = cell->getShine()->getPositionX();
    // The start is half the picture's width left of its edge, -80 / 2 = -40, and the far end is 80
    // + 40 = 120, which the last check uses as the upper bound.
    EXPECT_FLOAT_EQ(start, -40.0f);
    float farthest = start;
    bool restarted = false;
    // At 60 steps a second the loop covers 8 s, one more than the longest pause and one crossing
    // need together (5 + 2).
    for (int frame = 0; frame < 60 * 8 && !restarted; ++frame) {
        step();
        const float x = cell->getShine()->getPositionX();
        // Being at the start is not enough, since the shine also rests there during the pause
        // before its first run. It counts as restarted when it has been beyond 100 in an earlier
        // step and is back at -40.
        restarted = farthest > 100.0f && x == start;
        farthest = std::max(farthest, x);
    }
    EXPECT_TRUE(restarted);
    EXPECT_LE(farthest, 120.0f);
}

// Walks through the four kinds that have an action and then kind 7, which has none. The unknown
// kind must still give a working button with an empty caption that plays the tap but calls
// nothing.
TEST_F(FreeCoinRowsTest, ABenefitRowsButtonIsCaptionedByItsKindAndAsksTheDelegateForIt) {
    const struct {
        int kind;
        const char* caption;
        bool logo;
        const char* call;
    } cases[] = {{0, "Xem", false, "video"},
                 {1, "Mời", false, "invite"},
                 {2, "Share", true, "share"},
                 {3, "Bình chọn", false, "rating"},
                 {7, "", false, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Held<BenefitsModel> model(
            BenefitsModel::create("Watch", "Earn gold", 2000, static_cast<TypeBenefitsFreeCoin>(c.kind)));
        RecordingBenefits delegate;
        UIBenefitsCell* row = UIBenefitsCell::create(600, 80, 15, model.model, true);
        row->setBenefitsDelegate(&delegate);
        screen->addChild(row);
        engine::ui::Button* button = row->getButton();
        EXPECT_EQ(button->getTitleText(), c.caption);
        EXPECT_EQ(engine::NodeQuery::findAllByType<engine::Sprite>(button).size(), c.logo ? 1u : 0u);
        // The height is half of the row's 80. The 505 is also where the quest row of the same
        // width and inset places its status, which keeps the two lists aligned.
        EXPECT_EQ(button->getPosition(), engine::Vec2(505, 40)) << "under the status column";
        EXPECT_TRUE(row->checkTypeBenefits(c.kind));

        const size_t before = taps();
        EXPECT_TRUE(engine::TouchInjector::tap(button));
        EXPECT_EQ(taps(), before + 1) << "every kind plays the tap";
        // A null call stands for an empty record, so for kind 7 this checks that no callback ran
        // at all.
        EXPECT_EQ(delegate.calls, c.call ? std::vector<std::string>{c.call} : std::vector<std::string>{});
        // The row was given the addresses of this pass's model and delegate, so it leaves the
        // screen before they go out of scope. It also makes room for the next row, which is added
        // at the same place.
        row->removeFromParent();
    }
}

TEST_F(FreeCoinRowsTest, ADisabledBenefitButtonIsGreyAndDoesNothing) {
    Held<BenefitsModel> model(BenefitsModel::create("Watch", "Earn gold", 2000, kBenefits_VideoAds));
    RecordingBenefits delegate;
    UIBenefitsCell* row = UIBenefitsCell::create(600, 80, 15, model.model, true);
    row->setBenefitsDelegate(&delegate);
    screen->addChild(row);

    row->setEnableBtn(false);
    EXPECT_FALSE(row->getButton()->isEnabled());
    EXPECT_EQ(row->getButton()->getTitleColor(), engine::Color3B(135, 135, 135));
    // The result of the tap is left unchecked, because the point is that the delegate hears
    // nothing, whether or not the button takes the touch.
    engine::TouchInjector::tap(row->getButton());
    EXPECT_TRUE(delegate.calls.empty());

    row->setEnableBtn(true);
    EXPECT_TRUE(row->getButton()->isEnabled());
    EXPECT_EQ(row->getButton()->getTitleColor(), engine::Color3B::WHITE);
    // Changing the kind builds a new button, so the row is asked for it again afterwards. A
    // pointer kept from before this call must not be used.
    row->updateStatus(kBenefits_InviteFacebook);
    EXPECT_EQ(row->getButton()->getTitleText(), "Mời");
    EXPECT_EQ(engine::NodeQuery::findAllByType<engine::ui::Button>(row).size(), 1u) << "rebuilt, not added";
}

// Caption and claimed mark share one tag, and updateStatus swaps one for the other. The
// dynamic_cast after each lookup tells which of the two is there, and the label pointer is not
// touched once the status has changed.
TEST_F(FreeCoinRowsTest, AQuestRowShowsItsStatusCaptionTheClaimedMarkOrNothing) {
    Held<DailyQuestModel> quest(DailyQuestModel::create("Win 3 games", 3000, "Chưa xong", kQuest_Unfinished));
    UIDailyQuestCell* row = UIDailyQuestCell::create(600, 60, 15, quest.model);
    auto* status = dynamic_cast<engine::Label*>(row->getChildByTag(UIDailyQuestCell::kTagStatus));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->getString(), "Chưa xong");
    EXPECT_EQ(status->getPosition(), engine::Vec2(505, 30));

    row->updateStatus(kQuest_Claimed);
    auto* mark = dynamic_cast<engine::Sprite*>(row->getChildByTag(UIDailyQuestCell::kTagStatus));
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->getSpriteFrameName(), UIDailyQuestCell::kClaimedFrame);

    // A status that is neither unfinished nor claimed clears the column: the mark shown before
    // goes and nothing takes its place.
    row->updateStatus(3);
    EXPECT_EQ(row->getChildByTag(UIDailyQuestCell::kTagStatus), nullptr);
}

}  // namespace
