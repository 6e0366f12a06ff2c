/*
 * Tests the daily reward dialog from the schedule in a log-in answer to the claim sent back to the
 * server. A test first feeds in the schedule and today's index, then has the scene open the
 * dialog, and finally inspects the cells and buttons in the node tree or taps them. Cells are
 * recognised by their type, and today's highlight and the coin by the names of the sprite frames
 * inside a cell. The log-in has to come before the dialog is opened, since it delivers the amounts
 * that the cells show.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/NodeQuery.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TouchInjector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "login.pb.h"
#include "player.pb.h"
#include "scenes/SceneTestBed.h"
#include "scenes/rewards/NewDialogDailyReward.h"
#include "scenes/rewards/UIDailyRewardItem.h"
#include "support/AcceptedLogIn.h"
#include "support/BuildFolders.h"

namespace {

// The size registered for a cell's background. The cell positions and the row size expected below
// are worked out from it, so they hold only while the two agree.
constexpr float kDayWidth = 96.0f;
constexpr float kDayHeight = 128.0f;

class DailyRewardTest : public SceneTestBed {
protected:
    // Registers the frames by name before a dialog is built, so most tests need no art files. The
    // highlight is 8 larger than the background both ways, 104 x 136.
    DailyRewardTest() {
        engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
        cache->registerFrame("bg_day", engine::Size(kDayWidth, kDayHeight));
        cache->registerFrame("active_reward", engine::Size(kDayWidth + 8, kDayHeight + 8));
        for (const char* coin : {"icon_coin_1", "icon_coin_2", "icon_coin_3", "icon_coin_4", "icon_coin_5"}) {
            cache->registerFrame(coin, engine::Size(60, 60));
        }
    }

    // An accepted log-in whose answer carries this schedule and today's index.
    void logInWithSchedule(const std::vector<int>& amounts, int today) {
        client.connect();
        LoginMessage answer = AcceptedLogIn(kMyUserId).message();
        LoginResponse* response = answer.mutable_msgloginresponse();
        for (int amount : amounts) response->mutable_dailyreward()->add_freemoneyreward(amount);
        // The index counts from zero: 3 means the fourth amount, the cell titled "Day 4".
        response->mutable_dailyreward()->set_freemoneyreceiveidx(today);
        response->mutable_dailyreward()->set_freemoneyreceive(0);
        serverSends(LOGIN_CMD, answer);
    }

    // Gives null when there is no child under the tag or it is of another type.
    NewDialogDailyReward* openDialog() {
        screen->createNewDialogDailyReward();
        return dynamic_cast<NewDialogDailyReward*>(screen->getChildByTag(SceneBase::kTagDailyReward));
    }

    static std::vector<UIDailyRewardItem*> days(engine::Node* dialog) {
        return engine::NodeQuery::findAllByType<UIDailyRewardItem>(dialog);
    }
    // Only today's cell contains a sprite with this frame, so finding it is enough.
    static bool highlighted(UIDailyRewardItem* day) {
        for (engine::Sprite* sprite : engine::NodeQuery::findAllByType<engine::Sprite>(day)) {
            if (sprite->getSpriteFrameName() == "active_reward") return true;
        }
        return false;
    }
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test. A cell without a coin gives an empty string.
    static std::string coinOf(UIDailyRewardItem* day) {
        for (engine::Sprite* sprite : engine::NodeQuery::findAllByType<engine::Sprite>(day)) {
            if (sprite->getSpriteFrameName().rfind("icon_coin_", 0) == 0) return sprite->getSpriteFrameName();
        }
        return "";
    }
};

TEST_F(DailyRewardTest, SevenDaysGiveSevenCellsInOneRowWithTodayHighlightedAndTheCoinGrowingWithTheDay) {
    logInWithSchedule({1000, 2000, 3000, 5000, 8000, 10000, 1500000}, 3);
    NewDialogDailyReward* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    const std::vector<UIDailyRewardItem*> cells = days(dialog);
    ASSERT_EQ(cells.size(), 7u);

    // The coin does not change with every day: days 1 and 2 share the first, days 3 and 4 the
    // second, and day 7 still has the fourth. The fifth is registered but not expected in a week
    // of seven days.
    const char* coins[] = {"icon_coin_1", "icon_coin_1", "icon_coin_2", "icon_coin_2",
                           "icon_coin_3", "icon_coin_4", "icon_coin_4"};
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(engine::NodeQuery::findByType<engine::ui::Text>(cells[i])->getString(),
                  "Day " + std::to_string(i + 1));
        EXPECT_EQ(coinOf(cells[i]), coins[i]);
        EXPECT_EQ(highlighted(cells[i]), i == 3);
        // With a cell of 96 x 128 the first one is at (30, 8) and the step is 96 * 17 / 16 = 102,
        // so the seventh is at x = 6 * 102 + 30 = 642.
        EXPECT_EQ(cells[i]->getPosition(), engine::Vec2(i * kDayWidth * 17 / 16 + kDayWidth * 5 / 16, kDayHeight / 16));
    }
    EXPECT_EQ(engine::NodeQuery::findByType<engine::Label>(cells[6])->getString(), "1.500.000");
    // 8 * 96 = 768 wide and 128 * 9 / 8 = 144 high: the seven cells plus the gaps around them.
    EXPECT_EQ(cells[0]->getParent()->getContentSize(), engine::Size(8 * kDayWidth, kDayHeight * 9 / 8));

    std::vector<engine::ui::Button*> buttons;
    // Hidden buttons are passed over, so the dialog may hold others as long as exactly one can be
    // seen.
    for (engine::ui::Button* button : engine::NodeQuery::findAllByType<engine::ui::Button>(dialog)) {
        if (button->isVisible()) buttons.push_back(button);
    }
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->getTitleText(), "Receive");
    EXPECT_EQ(buttons[0]->getNormalPicture().getName(), "bg_btn_no_normal.png");
    EXPECT_EQ(buttons[0]->getPressedPicture().getName(), "bg_btn_no_press.png");
}

TEST_F(DailyRewardTest, AnIndexOutsideTheScheduleHighlightsNoDay) {
    // The valid places are 0 to 2, so these are the values just below and just above them.
    for (int today : {-1, 3}) {
        logInWithSchedule({100, 200, 300}, today);
        NewDialogDailyReward* dialog = openDialog();
        for (UIDailyRewardItem* day : days(dialog)) EXPECT_FALSE(highlighted(day)) << today;
        // Removes this pass's dialog so that the next pass starts without one.
        dialog->removeFromParent();
    }
}

TEST_F(DailyRewardTest, ReceiveAsksTheServerOnceAndTheDialogGoes) {
    logInWithSchedule({100, 200}, 0);
    advance(0.5f);
    NewDialogDailyReward* dialog = openDialog();
    advance(0.5f);
    // Forgets the messages sent so far, so that only those caused by the tap are compared.
    client.host().clear();

    engine::ui::Button* receive = nullptr;
    for (engine::ui::Button* button : engine::NodeQuery::findAllByType<engine::ui::Button>(dialog)) {
        if (button->isVisible()) receive = button;
    }
    ASSERT_NE(receive, nullptr);
    EXPECT_TRUE(engine::TouchInjector::tap(receive));
    advance(0.5f);

    std::vector<PlayerCommand> sent;
    // Adds an entry for each message, whatever its type, so the comparison also proves that
    // nothing else was sent.
    for (const DravoMessage& message : client.host().sentMessages()) sent.push_back(message.playermsg().command());
    EXPECT_EQ(sent, std::vector<PlayerCommand>{GET_DAILY_REWARD});
    EXPECT_TRUE(days(dialog).empty()) << "the dismissed dialog is emptied";
}

TEST_F(DailyRewardTest, ASecondLogInAnswerReplacesTheOpenDialogSoTheDayIsClaimedOnceWithItsPictures) {
    const std::string sheet = "New_Daily_Reward/daily_reward.plist";
    // This test asks whether the real sheet is loaded, so the art folder has to be searchable
    // before the dialog opens.
    engine::FileUtils::getInstance()->addSearchPath(BuildFolders::artFolder(), true);
    logInWithSchedule({100, 200}, 0);
    openDialog();
    advance(0.5f);
    logInWithSchedule({100, 200}, 0);  // a log-in after a lost connection
    NewDialogDailyReward* dialog = openDialog();
    step();
    advance(0.5f);

    std::vector<NewDialogDailyReward*> open = engine::NodeQuery::findAllByType<NewDialogDailyReward>(screen);
    // Comparing the whole list checks two things: one dialog is left, and it is the newer one.
    ASSERT_EQ(open, std::vector<NewDialogDailyReward*>{dialog});
    // Replacing the dialog must not unload the sheet that the new cells draw from.
    EXPECT_TRUE(engine::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded(sheet))
        << "the old cells went before the new ones were built";

    client.host().clear();
    // Taps the visible buttons of the whole screen and not just those of the new dialog. If the
    // old dialog were still there, its button would send a second claim.
    for (engine::ui::Button* button : engine::NodeQuery::findAllByType<engine::ui::Button>(screen)) {
        if (button->isVisible()) engine::TouchInjector::tap(button);
    }
    advance(0.5f);
    size_t claims = 0;
    for (const DravoMessage& message : client.host().sentMessages()) {
        if (message.playermsg().command() == GET_DAILY_REWARD) ++claims;
    }
    EXPECT_EQ(claims, 1u);
}

}  // namespace
