#pragma once

#include <string>

#include "engine/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
class EventListenerTouchOneByOne;
class Event;
class Touch;
namespace ui {
class ImageView;
class Layout;
class ListView;
class Text;
}  // namespace ui
}  // namespace engine

// The side picture of a history row.
enum TXHistoryResult { kTXHistoryResult_Tai = 0, kTXHistoryResult_Xiu = 1, kTXHistoryResult_Triple = 2 };

// The modal panel of the player's own recent bets: one row per round with the session, the side,
// the amount and whether the bet won. It opens and closes with an elastic scale and swallows every
// touch while open.
class TaiXiuHistory : public engine::Layer {
public:
    static constexpr int kTagCloseButton = 1;
    static constexpr float kRowHeight = 50.0f;

    // Autoreleased; null when it cannot be made.
    static TaiXiuHistory* create();

    ~TaiXiuHistory() override;

    bool init() override;
    void initBoard();
    // Replaces every row by the rows of the controller's last history.
    void addListHistory();
    void addTXHistory(const std::string& session, TXHistoryResult side, const std::string& amount, bool won);
    void openHistory();
    void closeHistory();
    void callBackClose(engine::Node* sender);
    // true shows the no-data state and hides the list; false the reverse.
    void setEnableHistoricalData(bool empty);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    engine::ui::ListView* getHistoryListView() const { return historyListView; }
    engine::ui::ImageView* getPanelImage() const { return panelImage; }
    engine::ui::Layout* getHistoryBackdrop() const { return historyBackdrop; }
    engine::Node* getEmptyStateNode() const { return emptyStateNode; }
    engine::EventListenerTouchOneByOne* getTouchListener() const { return historyTouchListener; }
    float getPanelScale() const { return panelScale; }

    std::string getTypeName() const override { return "TaiXiuHistory"; }

private:
    TaiXiuHistory() = default;

    void reloadTexts();

    float panelScale = 1.0f;
    engine::ui::ListView* historyListView = nullptr;
    engine::ui::ImageView* panelImage = nullptr;
    engine::ui::Layout* historyBackdrop = nullptr;
    engine::Node* emptyStateNode = nullptr;
    engine::EventListenerTouchOneByOne* historyTouchListener = nullptr;
    float rowWidth = 0.0f;
    float listHeight = 0.0f;
    engine::ui::Text* emptyStateText = nullptr;
    engine::ui::Text* sessionHeaderText = nullptr;
    engine::ui::Text* betSideHeaderText = nullptr;
    engine::ui::Text* betAmountHeaderText = nullptr;
    engine::ui::Text* resultHeaderText = nullptr;
};
