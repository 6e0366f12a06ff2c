/*
 * Builds a play-history table whose pictures and header colour depend on the game number, and
 * fills it shortly after it is shown. init stores the game, and the background, header and footer
 * steps choose between two sprite sheets by it. createBackground has to run before the header and
 * footer, which attach to its frame, and the list hangs below the header bar. The rows given to
 * setListHistoryObj are read when the delayed fillTable runs, so rows set after that appear only
 * with another showDialog.
 */
#include "minigames/common/DialogHistorySlotMachine.h"

#include "Utils/LanguageHelper.h"
#include "Utils/Utility.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "minigames/common/Minipoker_history_res.h"
#include "minigames/common/Slotmachine_history_res.h"
#include "minigames/common/UISlotHistoryCell.h"
#include "ui/kTagNewDialog_Button.h"

using TexturePacker::Minipoker_history_res;
using TexturePacker::Slotmachine_history_res;
using TextureResType = engine::ui::Widget::TextureResType;

namespace {

constexpr float kHeaderFontSize = 22.0f;
const engine::Color4B kSlotHeaderColour(111, 113, 202, 255);
const engine::Color4B kMiniPokerHeaderColour(251, 237, 145, 255);

// One header caption: the key looked up through LanguageHelper, and the x of the text's left edge
// on the header bar.
struct HeaderColumn {
    const char* key;
    float x;
};
// The last entry matters beyond its place: addHeaderTexts returns its height, which
// createHeader_UI takes off the list's height.
const HeaderColumn kHeaderColumns[] = {{"Phiên", 10},    {"Thời gian", 110}, {"Mức cược", 320},
                                       {"Số tiền", 460}, {"Loại tiền", 600}, {"Mô tả", 750}};

}  // namespace

// Both sheets are loaded whichever game is shown, because the game number arrives only with init;
// the destructor removes both to match.
DialogHistorySlotMachine::DialogHistorySlotMachine() {
    Minipoker_history_res::addSpriteFramesToCache();
    Slotmachine_history_res::addSpriteFramesToCache();
}

DialogHistorySlotMachine::~DialogHistorySlotMachine() {
    Minipoker_history_res::removeSpriteFramesFromCache();
    Slotmachine_history_res::removeSpriteFramesFromCache();
}

// When init fails, release gives up the reference held since new and the caller gets nullptr. On
// success the dialog is autoreleased, so the caller must add it to a parent or retain it to keep
// it.
DialogHistorySlotMachine* DialogHistorySlotMachine::create(const std::string& title, int game) {
    auto* dialog = new DialogHistorySlotMachine();
    if (!dialog->init(title, game)) {
        dialog->release();
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool DialogHistorySlotMachine::init(const std::string& title, int game) {
    // Stored ahead of the base init so that isSlot is already right for any part built during it;
    // the default 0 would select the slot machine's pictures.
    game_ = game;
    if (!BaseDialog::init(title)) return false;
    // The title picture stands in for the title, and the screen behind stays undimmed.
    setBackGroundColorType(BackGroundColorType::None);
    return true;
}

void DialogHistorySlotMachine::createBackground() {
    const std::string& picture =
        isSlot() ? Slotmachine_history_res::slot_history_bg : Minipoker_history_res::minipoker_history_bg;
    // Plist makes the name a sprite frame key instead of a file path, so it relies on the sheets
    // loaded in the constructor.
    frame = engine::ui::ImageView::create(picture, TextureResType::Plist);
    frame->setPosition(engine::Vec2(getContentSize().width / 2, getContentSize().height / 2));
    addChild(frame);
}

void DialogHistorySlotMachine::createHeader_UI() {
    const engine::Size size = frame->getContentSize();
    engine::Sprite* picture = isSlot() ? Slotmachine_history_res::createSlot_history_titleSprite()
                                       : Minipoker_history_res::createMinipoker_history_titleSprite();
    picture->setPosition(size.width / 2, size.height - 50);
    frame->addChild(picture);
    Utility::setNodeScale(picture, 1);

    headerBar_ = isSlot() ? Slotmachine_history_res::createSlot_history_bg_titleSprite()
                          : Minipoker_history_res::createMinipoker_history_bg_titleSprite();
    headerBar_->setPosition(size.width / 2, size.height - 110);
    frame->addChild(headerBar_, 10);
    Utility::setNodeScale(headerBar_, 1);
    // Needs headerBar_, which becomes the parent of the captions.
    const float lastHeaderHeight = addHeaderTexts();

    const float barHeight = headerBar_->getContentSize().height;
    list_ = engine::ui::ListView::create();
    list_->setDirection(engine::ui::ScrollView::Direction::Vertical);
    list_->setTouchEnabled(true);
    list_->setBounceEnabled(true);
    // Three quarters of the frame less one and a half bars and one caption. With a frame 600 high,
    // a bar of 40 and a caption of 26, that is 450 - 60 - 26 = 364.
    list_->setContentSize(engine::Size(size.width, 3 * size.height / 4 - 3 * barHeight / 2 - lastHeaderHeight));
    // Anchored at its top left, the list grows downwards from the bar's lower edge. In the same
    // example its top is at 600 - 110 - 20 = 470 and its bottom at 106.
    list_->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    list_->setPosition(engine::Vec2(0.0f, headerBar_->getPositionY() - barHeight / 2));
    frame->addChild(list_, 100);
    Utility::setNodeScale(list_, 1);
}

// The six column headers on the bar; returns the height of the last ("Mô tả").
float DialogHistorySlotMachine::addHeaderTexts() {
    LanguageHelper* language = LanguageHelper::getInstance();
    const float barHeight = headerBar_->getContentSize().height;
    float lastHeight = 0;
    for (const HeaderColumn& column : kHeaderColumns) {
        engine::ui::Text* text =
            engine::ui::Text::create(language->getString(column.key), language->getFontNormal(), kHeaderFontSize);
        text->setTextColor(isSlot() ? kSlotHeaderColour : kMiniPokerHeaderColour);
        text->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        text->setPosition(engine::Vec2(column.x, barHeight / 2));
        headerBar_->addChild(text);
        language->convertUITextKhmer(text);
        // Measured after the Khmer conversion, so the height includes whatever that does to the
        // text.
        lastHeight = text->getContentSize().height;
    }
    return lastHeight;
}

void DialogHistorySlotMachine::createFooter_UI() {
    const std::string& picture =
        isSlot() ? Slotmachine_history_res::slot_btn_close : Minipoker_history_res::minipoker_btn_close;
    // The normal and pressed states share one picture, so the pressed action enabled below is what
    // shows a touch.
    buttonNo = engine::ui::Button::create(picture, picture, "", TextureResType::Plist);
    const engine::Size size = frame->getContentSize();
    buttonNo->setPosition(engine::Vec2(size.width, size.height - 50));
    frame->addChild(buttonNo, 0, static_cast<int>(kTagNewDialog_Button::No));
    buttonNo->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { touchEvent(sender, type); });
    buttonNo->setScale9Enabled(true);
    Utility::setNodeScale(buttonNo, 1);
    buttonNo->setPressedActionEnabled(true);
}

// Left empty because createHeader_UI already makes the list and fillTable adds its rows.
void DialogHistorySlotMachine::createBody_UI() {}

void DialogHistorySlotMachine::showDialog() {
    if (!frame) return;
    setTouchEnabled(true);
    frame->setPosition(engine::Vec2(getContentSize().width / 2, getContentSize().height / 2));
    // The rows come kFillDelay (0.05 s) later, so the list is not yet filled when showDialog
    // returns.
    scheduleOnce([this](float) { fillTable(); }, kFillDelay, "fill_history");
}

void DialogHistorySlotMachine::fillTable() {
    if (!list_) return;
    // Clearing first keeps a repeated showDialog from listing the same plays twice.
    list_->removeAllItems();
    const engine::Size listSize = list_->getContentSize();
    // Eight rows fill the visible height: a list 364 high gives rows of 45.5, and a ninth row is
    // reached by scrolling.
    const float rowHeight = listSize.height / kRowsPerPage;
    for (SlotMachineHistoryObj* row : listHistoryObj_) {
        // A row whose cell cannot be created is left out, and the rest still follow in order.
        if (UISlotHistoryCell* cell = UISlotHistoryCell::create(listSize.width, rowHeight, row)) {
            list_->pushBackCustomItem(cell);
        }
    }
}
