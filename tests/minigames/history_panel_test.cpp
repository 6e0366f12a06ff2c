/*
 * Puts the Tài Xỉu history panel in a test scene, feeds it server answers and simulated touches,
 * and checks what it shows and which touches it lets through. Row tests go through historyArrives,
 * which delivers an answer and refills the list, and then rows, which flattens the list into
 * strings to compare. Touch and language tests open the same panel and move its animation on with
 * frames.advance.
 */
#include <gtest/gtest.h>

#include <google/protobuf/text_format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Controller/NewTaiXiuController/NewTaiXiuController.h"
#include "Utils/LanguageHelper.h"
#include "dravo.pb.h"
#include "engine/Actions.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/NodeQuery.h"
#include "engine/Sprite.h"
#include "engine/TouchInjector.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "minigame.pb.h"
#include "minigames/taixiu/TaiXiuHistory.h"
#include "support/ClientHarness.h"
#include "support/LanguageTables.h"
#include "support/ServerMessages.h"
#include "ui/UiTest.h"

namespace {

class HistoryPanelTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The language must be set before the panel is created, because the panel takes its texts
        // at creation: the last test finds "Round" in a panel that was never opened.
        LanguageTables::useShipped(2);
        client.connect();
        panel = TaiXiuHistory::create();
        scene->addChild(panel);
    }
    // An empty string leaves just the command, which is a valid answer with no rows. A failed
    // parse ends this helper but not the test that called it.
    void historyArrives(const std::string& entries) {
        MiniGameMessage answer;
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString("command: TAIXIU_HISTORY " + entries, &answer));
        client.host().deliverEnvelope(ServerMessages::envelope(MINI_GAME_CMD, answer));
        client.step();
        // The refill is asked for by hand, after the step that lets the client take the answer in.
        panel->addListHistory();
    }
    // The texts and pictures of each row, in drawing order.
    std::vector<std::vector<std::string>> rows() const {
        std::vector<std::vector<std::string>> shown;
        for (engine::ui::Widget* row : panel->getHistoryListView()->getItems()) {
            std::vector<std::string> cells;
            // A child that is neither a text nor a picture adds no cell. The separator picture is
            // a cell too, so each expected row ends with it.
            for (engine::Node* child : row->getChildren()) {
                if (auto* text = dynamic_cast<engine::ui::Text*>(child)) cells.push_back(text->getString());
                if (auto* image = dynamic_cast<engine::ui::ImageView*>(child)) cells.push_back(image->getTextureName());
            }
            shown.push_back(cells);
        }
        return shown;
    }
    // Looks the key up in the language in force at the call, so the result is English only while
    // the choice made in SetUp stands.
    static std::string english(const char* key) { return LanguageHelper::getInstance()->getString(key); }

    ClientHarness client;
    TaiXiuHistory* panel = nullptr;
};

TEST_F(HistoryPanelTest, BeforeAnyHistoryThePanelShowsItsEmptyState) {
    panel->openHistory();
    EXPECT_TRUE(panel->getEmptyStateNode()->isVisible());
    EXPECT_FALSE(panel->getHistoryListView()->isVisible());
    const std::vector<engine::ui::Text*> texts = engine::NodeQuery::findAllByType<engine::ui::Text>(panel);
    std::vector<std::string> shown;
    for (engine::ui::Text* text : texts) shown.push_back(text->getString());
    for (const char* key : {"Tài Xỉu Không có dữ liệu lịch sử", "Tài Xỉu Phiên", "Tài Xỉu Cửa Đặt", "Tài Xỉu Tiền cược",
                            "Tài Xỉu Kết Quả"}) {
        EXPECT_NE(std::find(shown.begin(), shown.end(), english(key)), shown.end()) << key;
    }
}

TEST_F(HistoryPanelTest, EachRowShowsSessionSideAmountAndOutcome) {
    historyArrives(
        "history { session: '#1' betType: 0 betMoney: 1500000 result: 1 } "
        "history { session: '#2' betType: 5 betMoney: 20 result: 0 } "
        "history { session: '#3' betType: 1 betMoney: 7 result: 2 }");
    // Bet type 0 gives the tai picture, while 5 and 1 both give xiu. Only result 1 is a win; 0 and
    // 2 both show as lost. 1500000 is grouped with dots as 1.500.000.
    const std::vector<std::vector<std::string>> expected = {
        {"#1", "tx_results_tai.png", "1.500.000", "tx_history_win.png", "tx_dialog_history_line.png"},
        {"#2", "tx_results_xiu.png", "20", "tx_history_lose.png", "tx_dialog_history_line.png"},
        {"#3", "tx_results_xiu.png", "7", "tx_history_lose.png", "tx_dialog_history_line.png"},
    };
    EXPECT_EQ(rows(), expected);
    EXPECT_FALSE(panel->getEmptyStateNode()->isVisible());
    EXPECT_TRUE(panel->getHistoryListView()->isVisible());

    historyArrives("history { session: '#9' betType: 0 betMoney: 1 result: 1 }");
    ASSERT_EQ(rows().size(), 1u) << "a new history replaces the rows";
    EXPECT_EQ(rows()[0][0], "#9");

    historyArrives("");
    EXPECT_TRUE(rows().empty());
    EXPECT_FALSE(panel->getEmptyStateNode()->isVisible()) << "once rows were shown, the empty state stays away";
}

TEST_F(HistoryPanelTest, OpenPanelSwallowsEveryTouchUntilItHasClosed) {
    bool beneath = false;
    engine::ui::Button* under = engine::ui::Button::create();
    under->setContentSize(engine::Size(100, 100));
    under->setPosition(engine::Vec2(100, 100));
    under->addClickEventListener([&beneath](engine::Ref*) { beneath = true; });
    // The negative order puts the button beneath the panel, which was added at the default order.
    scene->addChild(under, -1);

    // This first tap proves that the button can be reached at this point, so a later miss is the
    // panel's doing.
    EXPECT_TRUE(engine::TouchInjector::tap(engine::Vec2(100, 100)));
    EXPECT_TRUE(beneath) << "a closed panel lets touches through";

    beneath = false;
    panel->openHistory();
    EXPECT_TRUE(panel->getHistoryBackdrop()->isVisible());
    // The picture starts at a fifth of its size and has reached its full scale within 1.1 seconds.
    EXPECT_FLOAT_EQ(panel->getPanelImage()->getScale(), 0.2f);
    frames.advance(1.1f);
    EXPECT_FLOAT_EQ(panel->getPanelImage()->getScale(), panel->getPanelScale());
    engine::TouchInjector::tap(engine::Vec2(100, 100));
    EXPECT_FALSE(beneath);

    auto* close =
        static_cast<engine::ui::Button*>(panel->getPanelImage()->getChildByTag(TaiXiuHistory::kTagCloseButton));
    engine::TouchInjector::tap(close);
    EXPECT_FALSE(panel->getHistoryBackdrop()->isVisible()) << "the backdrop goes at once";
    engine::TouchInjector::tap(engine::Vec2(100, 100));
    // The flag was last cleared before the opening, so this also covers the tap on the close
    // button.
    EXPECT_FALSE(beneath) << "still blocked while the panel shrinks";
    frames.advance(1.1f);
    EXPECT_FALSE(panel->getPanelImage()->isVisible());
    engine::TouchInjector::tap(engine::Vec2(100, 100));
    EXPECT_TRUE(beneath);
}

TEST_F(HistoryPanelTest, TheTextsAreReloadedAtEachOpening) {
    auto shown = [this] {
        std::vector<std::string> texts;
        for (engine::ui::Text* text : engine::NodeQuery::findAllByType<engine::ui::Text>(panel)) {
            texts.push_back(text->getString());
        }
        return texts;
    };
    const std::vector<std::string> english = shown();
    ASSERT_EQ(std::count(english.begin(), english.end(), "Round"), 1);
    LanguageTables::useShipped(0);
    panel->openHistory();
    const std::vector<std::string> vietnamese = shown();
    // Counting, rather than searching, also shows that reopening replaces the column title and
    // does not add a second one. In language 0 the text shown equals its key.
    EXPECT_EQ(std::count(vietnamese.begin(), vietnamese.end(), "Round"), 0);
    EXPECT_EQ(std::count(vietnamese.begin(), vietnamese.end(), "Tài Xỉu Phiên"), 1);
}

}  // namespace
