#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"
#include "games/EmoticonDelegate.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Scale9Sprite;
class Sprite;
class Touch;
namespace ui {
class ControlButton;
class EditBox;
}  // namespace ui
}  // namespace engine
class MyNewGridViewEmoticon;
class MyQuickChatLayer;
class UIEditTableView;

// The chat panel of a card table: a full-screen layer that slides its background and header bar
// in from the bottom edge. A typed line, a quick phrase or an emoticon goes to the room as one chat
// text and the panel hides after every send. The history area above lists nothing.
class MyChatRemakeLayer : public engine::Layer,
                          public engine::ui::EditBoxDelegate,
                          public engine::ui::TableViewDataSource,
                          public engine::ui::TableViewDelegate,
                          public EmoticonDelegate {
public:
    static constexpr int kTagSend = 0;
    static constexpr int kTagEmoticonTab = 1;
    static constexpr int kTagQuickChatTab = 2;
    static constexpr int kTagClose = 3;
    static constexpr int kMaxChatLength = 60;
    static constexpr float kSlideSeconds = 0.15f;
    // A tap above the background closes the panel when it moved less than this along an axis.
    static constexpr float kTapTravel = 4.0f;

    static MyChatRemakeLayer* create();
    ~MyChatRemakeLayer() override;

    bool init() override;
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    void displayAction();
    void disAppearAction();
    // The battle form: no header bar, a shorter background.
    void disableButton();
    void updateChat();

    void afterChoseEmoticon(int emoticon) override;
    void onTouchUpQuickChatCell(const std::string& text);
    void onTouchUpButton(engine::Ref* sender, engine::ui::Control::EventType event);
    void eventSendChat();
    void eventEmoticon();
    void eventQuickChat();
    void eventCLose();

    void editBoxEditingDidBegin(engine::ui::EditBox* box) override;
    void editBoxEditingDidEnd(engine::ui::EditBox* box) override;
    void editBoxTextChanged(engine::ui::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::ui::EditBox* box) override;
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;
    engine::Size cellSizeForTable(engine::ui::TableView* table) override;
    engine::ui::TableViewCell* tableCellAtIndex(engine::ui::TableView* table, long idx) override;
    long numberOfCellsInTableView(engine::ui::TableView* table) override;

    engine::Scale9Sprite* getBackground() const { return background_; }
    engine::Sprite* getHeaderBar() const { return headerBar_; }
    engine::Sprite* getArrowMarker() const { return arrow_; }
    engine::ui::EditBox* getEditBox() const { return editBox_; }
    UIEditTableView* getHistoryTable() const { return historyTable_; }
    MyNewGridViewEmoticon* getEmoticonGrid() const { return emoticonGrid_; }
    MyQuickChatLayer* getQuickChatLayer() const { return quickChat_; }
    engine::EventListenerTouchOneByOne* getTouchListener() const { return touchListener_; }

    std::string getTypeName() const override { return "MyChatRemakeLayer"; }

private:
    MyChatRemakeLayer() = default;
    void createEventListener();
    void createButton();
    engine::ui::ControlButton* makeButton(const char* normal, const char* pressed, int tag);
    // The background wholly below the panel's bottom edge, the header bar on its top edge.
    void placeBelowScreen();
    void sendChat(const std::string& text);

    engine::Scale9Sprite* background_ = nullptr;
    engine::Sprite* headerBar_ = nullptr;
    engine::Sprite* arrow_ = nullptr;
    engine::ui::ControlButton* emoticonTab_ = nullptr;
    engine::ui::ControlButton* quickChatTab_ = nullptr;
    engine::ui::EditBox* editBox_ = nullptr;
    UIEditTableView* historyTable_ = nullptr;
    engine::Vec2 touchStart_;
    engine::ui::ControlButton* sendButton_ = nullptr;
    MyNewGridViewEmoticon* emoticonGrid_ = nullptr;
    MyQuickChatLayer* quickChat_ = nullptr;
    engine::EventListenerTouchOneByOne* touchListener_ = nullptr;
    // Whether this panel counts among the users of the chat textures.
    bool usesTextures_ = false;
};
