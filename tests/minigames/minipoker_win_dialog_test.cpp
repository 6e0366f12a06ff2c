/*
 * Drives the Mini Poker win dialog and the help page frame by frame and checks what a player would
 * see and hear: the rolled amount, the title picture, the timed close and the slide out. The
 * dialog cases go through open(), which builds a dialog, puts it in the fixture's scene and shows
 * it, while its close callback raises a counter that the test reads. Time moves just when a test
 * runs frames, so an expectation belongs to a known moment.
 */
#include "Controller/NewMiniPokerController/NewMiniPokerController.h"
#include "engine/AudioEngine.h"
#include "engine/NodeQuery.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TouchInjector.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "minigames/SlotWidgetTest.h"
#include "minigames/minipoker/MiniPokerWinDialog.h"
#include "minigames/minipoker/NewMiniPokerInfoScene.h"

namespace {

class MiniPokerWinDialogTest : public SlotWidgetTest {
protected:
    void SetUp() override {
        SlotWidgetTest::SetUp();
        TexturePacker::Mini_poker_res::addSpriteFramesToCache();
        // These two captions are registered by hand, with a size of 200 by 60, so that the title
        // case can find them by frame name.
        for (const char* caption : {"text_sanh.png", "text_tu_quy.png"}) {
            engine::SpriteFrameCache::getInstance()->registerFrame(caption, engine::Size(200, 60));
        }
    }
    MiniPokerWinDialog* open(int64_t win, MPType type) {
        auto* dialog = new MiniPokerWinDialog();
        // The function returns a value, so a failed init is recorded with EXPECT; gtest's ASSERT
        // macros need a void function.
        EXPECT_TRUE(dialog->init(win, type));
        dialog->autorelease();
        // The callback captures the fixture, so closed adds up over the dialogs that one test
        // opens.
        dialog->setDelegate([this] { ++closed; });
        scene->addChild(dialog, 3, 16);
        dialog->showDialog();
        return dialog;
    }
    // The sprite frame names under the dialog's picture.
    static std::vector<std::string> titles(MiniPokerWinDialog* dialog) {
        std::vector<std::string> names;
        // Sprites without a frame name are skipped, so the list holds named pictures alone and can
        // be compared whole.
        for (engine::Sprite* sprite : engine::NodeQuery::findAllByType<engine::Sprite>(dialog)) {
            if (!sprite->getSpriteFrameName().empty()) names.push_back(sprite->getSpriteFrameName());
        }
        return names;
    }
    int closed = 0;
};

}  // namespace

TEST_F(MiniPokerWinDialogTest, TheWinRollsInAboutNinetyFourFramesAndASmallWinLandsAtOnce) {
    MiniPokerWinDialog* big = open(1000000, MP_SANH);
    frames.step();
    // At 10,666 a frame, 93 frames give 991,938 and the 94th reaches the full million.
    EXPECT_EQ(big->getShownMoney(), 10666);
    frames.step(93);
    EXPECT_EQ(big->getAmountText()->getString(), "1.000.000");

    // Spread over 94 frames, 93 would come to less than 1 a frame; the whole amount is expected
    // after the first frame instead.
    MiniPokerWinDialog* small = open(93, MP_SANH);
    frames.step();
    EXPECT_EQ(small->getAmountText()->getString(), "93");
}

TEST_F(MiniPokerWinDialogTest, TheDialogClosesAfterThreeAndAHalfSecondsEvenMidRollThenTellsTheScreen) {
    MiniPokerWinDialog* dialog = open(5000000000LL, MP_TU_QUY);
    // Ten bursts, shown one after the other.
    EXPECT_EQ(engine::NodeQuery::findAllByType<engine::ParticleSystem>(dialog).size() >= 10u, true);
    frames.advance(1.0f);
    EXPECT_EQ(engine::AudioEngine::getInstance()->countPlays("Sound/slot_machine/open_fruit_success.mp3"), 10u);

    // At 6 frames a second the roll is still running at 3.5 s.
    for (int i = 0; i < 16; ++i) engine::Director::getInstance()->mainLoop(1.0f / 6);
    // The roll goes by frames and the close by seconds: 1 s and 16 long frames make about 3.67 s,
    // past the close, but too few frames for the roll to end.
    EXPECT_LT(dialog->getShownMoney(), 5000000000LL);
    EXPECT_EQ(dialog->getBackGroundColorOpacity(), 0);
    EXPECT_FALSE(dialog->isTouchEnabled());
    frames.advance(0.3f);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(dialog->getChildren().empty());
    // A further second shows that the callback does not come twice.
    frames.advance(1.0f);
    EXPECT_EQ(closed, 1);
}

TEST_F(MiniPokerWinDialogTest, TheTitleFollowsTheHandAndTheJackpotHandShowsTheMultiplierInForce) {
    const struct {
        MPType type;
        JackpotResult multiplier;
        const char* title;  // "" for none
    } cases[] = {{MP_SANH, MPJ_NORMAL, "text_sanh.png"},
                 {MP_TU_QUY, MPJ_NORMAL, "text_tu_quy.png"},
                 {MP_THUNG_PHA_SANH_J, MPJ_X3, "x3_popup.png"},
                 {MP_THUNG_PHA_SANH_J, MPJ_NORMAL, "x1_popup.png"},
                 {MP_SAM, MPJ_NORMAL, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // The multiplier is kept in the shared controller, so it is set for each case, before
        // open() builds the dialog that shows it.
        NewMiniPokerController::getInstance()->setJackpotResultCurrent(c.multiplier);
        MiniPokerWinDialog* dialog = open(100, c.type);
        const std::vector<std::string> shown = titles(dialog);
        // The whole list is compared, so a second title, or any title for MP_SAM, fails the case.
        EXPECT_EQ(shown, c.title[0] ? std::vector<std::string>{c.title} : std::vector<std::string>{});
        dialog->removeFromParent();
    }
}

TEST_F(MiniPokerWinDialogTest, TheHelpPageBackButtonSlidesThePageOutAndRemovesIt) {
    engine::SpriteFrameCache::getInstance()->registerFrame("button_back.png", engine::Size(80, 60));
    NewMiniPokerInfoScene* help = NewMiniPokerInfoScene::create();
    scene->addChild(help, 1004, 14);
    engine::Node* back = help->getChildByTag(NewMiniPokerInfoScene::kTagBack);
    ASSERT_NE(back, nullptr);

    engine::TouchInjector::tap(back);
    // The second tap still plays its sound, but the page is expected to leave once, between 0.2 s
    // and 0.35 s after the taps.
    engine::TouchInjector::tap(back);
    EXPECT_EQ(engine::AudioEngine::getInstance()->countPlays("Sound/general/button_tap.mp3"), 2u);
    frames.advance(0.2f);
    EXPECT_EQ(scene->getChildByTag(14), help);
    frames.advance(0.15f);
    EXPECT_EQ(scene->getChildByTag(14), nullptr);
}

// The page is the top screen, so the back key is its own: it closes the page as the button does.
TEST_F(MiniPokerWinDialogTest, TheBackKeyClosesTheHelpPage) {
    engine::SpriteFrameCache::getInstance()->registerFrame("button_back.png", engine::Size(80, 60));
    scene->addChild(NewMiniPokerInfoScene::create(), 1004, 14);
    frames.advance(0.1f);
    engine::TouchInjector::keyRelease(engine::EventKeyboard::KeyCode::Back);
    frames.advance(0.5f);
    EXPECT_EQ(scene->getChildByTag(14), nullptr);
}
