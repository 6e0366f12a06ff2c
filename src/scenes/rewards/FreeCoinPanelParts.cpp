/*
 * Makes the texts and buttons that the reward panels share, so that their fonts, colours and sizes
 * are set in one place. The general text and button makers underlie the note and the receive
 * button. Only the note is added to its parent here; the other results are returned for the caller
 * to place in the tree.
 */
#include "scenes/rewards/FreeCoinPanelParts.h"

#include "Utils/Utility.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {
const engine::Size kButtonSize(140.0f, 50.0f);
constexpr float kNoteLeft = 15.0f;
}  // namespace

const engine::Color4B FreeCoinPanelParts::kTextColour(255, 222, 143, 255);
const engine::Color3B FreeCoinPanelParts::kGreyCaption(135, 135, 135);

engine::ui::Text* FreeCoinPanelParts::text(const std::string& value, const char* font, float size) {
    engine::ui::Text* label = engine::ui::Text::create(value, font, size);
    label->setTextColor(kTextColour);
    return label;
}

engine::ui::Text* FreeCoinPanelParts::addNote(engine::Node* content, const std::string& value) {
    engine::ui::Text* note = text(value, kItalicFont, kNoteSize);
    note->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    // The anchor is at the left middle, so using the note's own height as y leaves half a height
    // free below it: a note 20 high is centred at 20 and covers 10 to 30.
    note->setPosition(engine::Vec2(kNoteLeft, note->getContentSize().height));
    content->addChild(note);
    return note;
}

engine::ui::Button* FreeCoinPanelParts::button(engine::ui::Widget::TouchCallback handler, const std::string& caption,
                                               bool withDisabledPicture) {
    return Utility::createButtonWithText(nullptr, std::move(handler), caption, kButtonSize, "button_square_blue.png",
                                         "button_square_blue_tap.png",
                                         withDisabledPicture ? "button_square_blue_disabled.png" : "");
}

// The panel is only measured, so its content size must be set beforehand and the caller must add
// the button itself.
engine::ui::Button* FreeCoinPanelParts::receiveButton(engine::Node* panel, engine::ui::Widget::TouchCallback handler,
                                                      bool enabled) {
    engine::ui::Button* receive = button(std::move(handler), "Nhận", true);
    // The y is 50 / 2 + 40 = 65, where the 40 is the gap below the button and half its height is
    // added on top.
    receive->setPosition(engine::Vec2(panel->getContentSize().width / 2.0f, kButtonSize.height / 2.0f + kReceiveLift));
    receive->setEnabled(enabled);
    receive->setBright(enabled);
    if (!enabled) greyCaption(receive);
    return receive;
}

// Changes the caption colour alone; the enabled and bright flags have to be set separately, as
// receiveButton() does.
void FreeCoinPanelParts::greyCaption(engine::ui::Button* button) { button->setTitleColor(kGreyCaption); }
