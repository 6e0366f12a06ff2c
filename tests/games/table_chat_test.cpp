/*
 * Drives a table's chat panel by taps, typed text and direct handler calls, then reads the panel's
 * nodes and the chat texts that left the client. The fixture registers the image frames, logs in,
 * creates the room and adds the panel to the screen hidden. A test opens the panel, acts, and
 * compares the sent texts in the order they went out. Sent messages pile up until the host is
 * cleared, so a test with several actions either clears in between or expects the longer list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Controller/NewGameCoreController/QuickChatModel.h"
#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/NodeQuery.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/TouchInjector.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "games/MyChatRemakeLayer.h"
#include "games/MyNewGridViewEmoticon.h"
#include "games/MyQuickChatLayer.h"
#include "scenes/SceneTestBed.h"
#include "support/TestGameController.h"
#include "tl.pb.h"
#include "ui/Emoticon.h"
#include "ui/NewUIGirdViewCell.h"
#include "ui/NewUIGridView.h"
#include "ui/UIEditTableView.h"

namespace {

constexpr float kHeaderHeight = 70.0f;

// The chat panel of a table in a room of the test game, shown centred on the 960 x 640 screen
// (height ratio 1: the background is 370 high, its top at y 370 once slid in).
class TableChatTest : public SceneTestBed {
protected:
    TableChatTest() {
        engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
        frames->registerFrame("chatback_layer1.png", engine::Size(960, 300));
        frames->registerFrame("chatback_layer2.png", engine::Size(960, kHeaderHeight));
        frames->registerFrame("textbox.png", engine::Size(300, 40));
        for (const char* button : {"button_square_blue.png", "button_square_blue_tap.png", "button_square_red.png",
                                   "button_square_red_tap.png"}) {
            frames->registerFrame(button, engine::Size(60, 50));
        }
        frames->registerFrame("white.png", engine::Size(60, 60));
        frames->registerFrame("background_chatnhanh.png", engine::Size(400, 50));
        frames->registerFrame("background_chatnhanh_tap.png", engine::Size(400, 50));
        // Frame 5 is left out on purpose: 72 numbers with one missing give 71 cells, so cell index
        // 0 is emoticon 1 while the last index, 70, is emoticon 72.
        for (int n = 1; n <= 72; ++n) {
            if (n != kMissingEmoticon) frames->registerFrame(Emoticon::getPath(n), engine::Size(50, 50));
        }
        logIn();
        room = TestGameController::create();
        panel = MyChatRemakeLayer::create();
        panel->disAppearAction();
        panel->setPosition(kWidth / 2, kHeight / 2);
        screen->addChild(panel, 1003, 150);
        client.host().clear();
    }
    // Clears the shared controller so that the next test does not start with this room as the
    // current one.
    ~TableChatTest() override { NewGameCoreController::setInstance(nullptr); }

    void openPanel() {
        panel->displayAction();
        // The slide takes 0.2 seconds; after this step the panel stands at its final height and
        // can be tapped where it is drawn.
        advance(0.2f);
    }
    // Keeps the order of sending and skips envelopes whose command is not CHAT_ROOM, so other
    // traffic does not disturb the comparison.
    std::vector<std::string> sentChats() const {
        std::vector<std::string> texts;
        for (const DravoMessage& envelope : client.sent().envelopes()) {
            const CommonMessage& common = envelope.tlmsg().commonmsg();
            if (common.command() == CHAT_ROOM) texts.push_back(common.chatroommessage().chatcontent());
        }
        return texts;
    }
    // Some buttons hang on the header bar and others directly on the panel, so both are searched,
    // the header first. The result is null if neither has the tag.
    engine::Node* button(int tag) const {
        engine::Node* inHeader = panel->getHeaderBar()->getChildByTag(tag);
        return inHeader != nullptr ? inHeader : panel->getChildByTag(tag);
    }
    // The index counts existing cells from 0 and is not the emoticon's number. The cast is
    // unchecked, so the child under that tag must be a grid cell.
    NewUIGirdViewCell* emoticonCell(int index) const {
        return static_cast<NewUIGirdViewCell*>(panel->getEmoticonGrid()->getGrid()->getChildByTag(index));
    }
    void givePhrases(const std::vector<std::string>& texts) {
        engine::RefVector<QuickChatModel> phrases;
        for (size_t i = 0; i < texts.size(); ++i) {
            // The phrase's id is its position in the list, counted from 0, which matches the tags
            // of the grid's cells.
            phrases.pushBack(QuickChatModel::create(static_cast<int>(i), texts[i]));
        }
        room->setListQuickChat(phrases);
    }

    static constexpr int kMissingEmoticon = 5;
    TestGameController* room = nullptr;
    MyChatRemakeLayer* panel = nullptr;
};

TEST_F(TableChatTest, EveryWayToSpeakSendsOneChatTextAndHidesThePanel) {
    struct Case {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> sent;
    };
    // The cases run in this order on one panel. The second relies on the first: sending the three
    // spaces empties the box, so the next tap on send finds no text.
    const std::vector<Case> cases = {
        {"a line of spaces, unchanged",
         [this] {
             panel->getEditBox()->setText("   ");
             engine::TouchInjector::tap(button(MyChatRemakeLayer::kTagSend));
         },
         {"   "}},
        {"an empty line sends nothing",
         [this] { engine::TouchInjector::tap(button(MyChatRemakeLayer::kTagSend)); },
         {}},
        {"the first emoticon, tapped", [this] { engine::TouchInjector::tap(emoticonCell(0)); }, {"#Emoticon_1"}},
        {"the last emoticon; the one without its frame has no cell",
         [this] { panel->getEmoticonGrid()->onTouchButtonEmoticon(emoticonCell(70)); },
         {"#Emoticon_72"}},
        {"the close button", [this] { engine::TouchInjector::tap(button(MyChatRemakeLayer::kTagClose)); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the previous case's messages, so that the expected list holds this case's text
        // alone.
        client.host().clear();
        openPanel();
        c.act();
        EXPECT_EQ(sentChats(), c.sent);
        EXPECT_FALSE(panel->isVisible());
        EXPECT_FALSE(panel->getTouchListener()->isEnabled());
    }
    EXPECT_EQ(panel->getEmoticonGrid()->getGrid()->getNumberCell(), 71);
    EXPECT_TRUE(panel->getEditBox()->getText().empty()) << "a sent line is emptied";
}

TEST_F(TableChatTest, TheReturnKeyKeepsTheLineAndReopeningStartsOnTheEmoticonTabBelowTheScreen) {
    openPanel();
    engine::TouchInjector::tap(button(MyChatRemakeLayer::kTagQuickChatTab));
    EXPECT_FALSE(panel->getEmoticonGrid()->isVisible());
    EXPECT_TRUE(panel->getQuickChatLayer()->isVisible());
    EXPECT_FLOAT_EQ(panel->getArrowMarker()->getPositionX(),
                    button(MyChatRemakeLayer::kTagQuickChatTab)->getPositionX());

    engine::ui::EditBox* box = panel->getEditBox();
    box->openKeyboard();
    box->typeText("xin chao");
    box->pressReturn();
    EXPECT_TRUE(sentChats().empty());
    EXPECT_TRUE(panel->isVisible());
    // Closes the panel without sending, so the typed line must survive both the return key and the
    // closing.
    panel->eventCLose();

    // Called directly instead of through openPanel(), which would advance past the start of the
    // slide before its position could be read.
    panel->displayAction();
    EXPECT_EQ(box->getText(), "xin chao");
    EXPECT_TRUE(panel->getEmoticonGrid()->isVisible());
    EXPECT_FALSE(panel->getQuickChatLayer()->isVisible());
    const float height = panel->getBackground()->getContentSize().height;
    EXPECT_FLOAT_EQ(height, 370.0f);
    // The position is the background's centre: at -185 a 370 high background has its top edge at
    // 0, just under the screen. Halfway through the slide it lies between -185 and 185, and at 185
    // it rests on the bottom edge.
    EXPECT_FLOAT_EQ(panel->getBackground()->getPositionY(), -height / 2) << "the slide starts below the screen";
    advance(0.1f);
    EXPECT_GT(panel->getBackground()->getPositionY(), -height / 2);
    EXPECT_LT(panel->getBackground()->getPositionY(), height / 2);
    advance(0.1f);
    EXPECT_FLOAT_EQ(panel->getBackground()->getPositionY(), height / 2);
    // The header is 70 high and sits against the top of the background, so its centre is at 370 -
    // 35 = 335. The touch test below uses that height for its tap on the header.
    EXPECT_FLOAT_EQ(panel->getHeaderBar()->getPositionY(), height - kHeaderHeight / 2);
}

TEST_F(TableChatTest, ATapAboveTheBackgroundClosesThePanelUnlessItMovedAlongBothAxes) {
    struct Case {
        const char* what;
        engine::Vec2 from;
        engine::Vec2 to;
        bool closes;
    };
    // The background ends at 370 and the history starts at 385, which leaves a strip of 15 points.
    // The touch at y 380 falls into it and must not close the panel.
    const float historyBottom = panel->getHistoryTable()->getPositionY();
    EXPECT_FLOAT_EQ(historyBottom, 385.0f);
    // A touch counts as moved only if both coordinates changed: from (300, 500) to (300, 560) x
    // stays the same and the panel closes, while 4 points on both axes keep it open.
    for (const Case& c : {Case{"still, above", {480, 500}, {480, 500}, true},
                          Case{"moved along one axis only", {300, 500}, {300, 560}, true},
                          Case{"moved 4 points both ways", {300, 500}, {304, 504}, false},
                          Case{"on the strip below the history", {100, 380}, {100, 380}, false},
                          Case{"on the header bar", {952, 335}, {952, 335}, false}}) {
        SCOPED_TRACE(c.what);
        openPanel();
        engine::TouchInjector::touchDown(c.from);
        engine::TouchInjector::touchMove(c.to);
        engine::TouchInjector::touchUp(c.to);
        EXPECT_EQ(panel->isVisible(), !c.closes);
        EXPECT_EQ(touchesBeneath, 0) << "the panel swallows every touch";
        // Hides the panel where the case left it open, so that the next case opens it from the
        // same state.
        panel->disAppearAction();
    }
}

TEST_F(TableChatTest, AQuickPhraseSendsTheTextAtItsPositionInTheCurrentList) {
    openPanel();
    engine::TouchInjector::tap(button(MyChatRemakeLayer::kTagQuickChatTab));
    EXPECT_EQ(panel->getQuickChatLayer()->getGrid(), nullptr) << "no phrases, no grid";

    givePhrases({"Nhanh lên", "Chào cả nhà", "Hay quá"});
    // The grid is made when the phrase tab is opened with phrases in the room, so the list has to
    // be set before this call.
    panel->eventQuickChat();
    NewUIGridView* grid = panel->getQuickChatLayer()->getGrid();
    ASSERT_NE(grid, nullptr);
    // Three phrases need two rows, the third starting the second row.
    EXPECT_EQ(grid->getRows(), 2);
    engine::TouchInjector::tap(grid->getChildByTag(1));
    EXPECT_EQ(sentChats(), std::vector<std::string>{"Chào cả nhà"});
    EXPECT_FALSE(panel->isVisible());

    // The new list is shorter than the grid's cells. Tag 2 now points past the end, while tag 0,
    // which stood for the first old phrase, must send the new text. This shows that the text is
    // looked up at the touch and not stored in the cell.
    givePhrases({"Bye"});
    openPanel();
    panel->eventQuickChat();
    EXPECT_EQ(panel->getQuickChatLayer()->getGrid(), grid) << "the grid is built once";
    panel->getQuickChatLayer()->onTouchButtonQuickChat(grid->getChildByTag(2));
    panel->getQuickChatLayer()->onTouchButtonQuickChat(grid->getChildByTag(0));
    EXPECT_EQ(sentChats(), (std::vector<std::string>{"Chào cả nhà", "Bye"}))
        << "a position past the list sends nothing";
}

TEST_F(TableChatTest, TheBattleFormHasNoHeaderAndAShorterBackground) {
    // Comes before opening, so the panel slides in with its changed form. The expected height is
    // 640 / 2 - 20 = 300, which is 70 less than the usual 370.
    panel->disableButton();
    openPanel();
    EXPECT_FALSE(panel->getHeaderBar()->isVisible());
    EXPECT_FLOAT_EQ(panel->getBackground()->getContentSize().height, kHeight / 2 - 20);
    engine::TouchInjector::tap(emoticonCell(0));
    EXPECT_EQ(sentChats(), std::vector<std::string>{"#Emoticon_1"});
}

}  // namespace
