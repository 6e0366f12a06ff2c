/*
 * Keeps a background, a title label and a title colour per control state and lays them out for the
 * state getState() reports. Setters store their value and call needsLayout(), which sizes the
 * backgrounds, sets the node's size and centres the labels. State changes also pass through
 * applyZoom(), which scales the node while it is pressed. Backgrounds and labels are retained by
 * the two maps and released on replacement or destruction.
 */
#include "engine/ui/ControlButton.h"

#include <algorithm>

#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/ui/FontChoice.h"

namespace engine::ui {

namespace {

// Retains the new object before releasing the old one; when both are the same object, the opposite
// order could destroy it. A null object just removes the entry, so the maps never hold null and
// the state falls back to Normal.
template <class T>
void replaceHeld(std::map<Control::State, T*>& map, Control::State state, T* object) {
    if (object != nullptr) {
        object->retain();
    }
    auto it = map.find(state);
    if (it != map.end()) {
        it->second->release();
        map.erase(it);
    }
    if (object != nullptr) {
        map[state] = object;
    }
}

// Returns null only when neither the state nor Normal has an entry. The pointer is borrowed from
// the map, not retained for the caller.
template <class T>
T* heldOrNormal(const std::map<Control::State, T*>& map, Control::State state) {
    auto it = map.find(state);
    if (it == map.end()) {
        it = map.find(Control::State::Normal);
    }
    return it == map.end() ? nullptr : it->second;
}

}  // namespace

ControlButton* ControlButton::create() { return create(nullptr, Scale9Sprite::create()); }

ControlButton* ControlButton::create(Scale9Sprite* background) { return create(nullptr, background); }

ControlButton* ControlButton::create(Label* title, Scale9Sprite* background) {
    auto* button = new ControlButton();
    if (!button->initWithTitleAndBackground(title, background)) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

ControlButton* ControlButton::create(const std::string& title, const std::string& fontName, float fontSize) {
    Label* label = Label::create();
    FontChoice::apply(label, fontName, fontSize);
    label->setString(title);
    return create(label, Scale9Sprite::create());
}

bool ControlButton::initWithTitleAndBackground(Label* title, Scale9Sprite* background) {
    if (!Control::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // This call already triggers a layout, which returns early because there is no background yet.
    // The first full layout comes with the background below.
    setTitleLabelForState(title != nullptr ? title : Label::create(), State::Normal);
    setBackgroundSpriteForState(background != nullptr ? background : Scale9Sprite::create(), State::Normal);
    // Each state gets its own colour because colours, unlike labels and backgrounds, do not fall
    // back to Normal: changing the Normal colour leaves the pressed title white.
    for (State state : {State::Normal, State::Highlighted, State::Disabled, State::Selected}) {
        titleColors_[state] = Color3B::WHITE;
    }
    needsLayout();
    return true;
}

// Gives back one reference per entry. An object used for two states was retained twice, so
// releasing it twice is right.
ControlButton::~ControlButton() {
    for (auto& [state, background] : backgrounds_) {
        background->release();
    }
    for (auto& [state, label] : titleLabels_) {
        label->release();
    }
}

void ControlButton::setBackgroundSpriteForState(Scale9Sprite* background, State state) {
    replaceHeld(backgrounds_, state, background);
    needsLayout();
}

Scale9Sprite* ControlButton::getBackgroundSpriteForState(State state) const {
    return heldOrNormal(backgrounds_, state);
}

void ControlButton::setTitleLabelForState(Label* title, State state) {
    replaceHeld(titleLabels_, state, title);
    needsLayout();
}

Label* ControlButton::getTitleLabelForState(State state) const { return heldOrNormal(titleLabels_, state); }

void ControlButton::setTitleForState(const std::string& title, State state) {
    // Looks in the map itself rather than through the getter, whose fallback would return the
    // Normal label and let a Highlighted title overwrite it.
    Label* label = titleLabels_.count(state) != 0 ? titleLabels_[state] : nullptr;
    if (label == nullptr) {
        // A state without its own label gets a copy of the normal label's font.
        label = Label::create();
        if (Label* normal = getTitleLabelForState(State::Normal)) {
            FontChoice::apply(label, normal->getFontName(), normal->getFontSize());
        }
        setTitleLabelForState(label, state);
    }
    label->setString(title);
    // Runs after setString() because the new text can change the label's size, on which the layout
    // depends.
    needsLayout();
}

std::string ControlButton::getTitleForState(State state) const {
    Label* label = getTitleLabelForState(state);
    return label != nullptr ? label->getString() : std::string();
}

void ControlButton::setTitleColorForState(const Color3B& color, State state) {
    titleColors_[state] = color;
    needsLayout();
}

Color3B ControlButton::getTitleColorForState(State state) const {
    auto it = titleColors_.find(state);
    return it != titleColors_.end() ? it->second : Color3B::WHITE;
}

void ControlButton::setPreferredSize(const Size& size) {
    preferredSize_ = size;
    needsLayout();
}

void ControlButton::setAdjustBackgroundImage(bool adjust) {
    adjustBackground_ = adjust;
    needsLayout();
}

void ControlButton::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    // Enabling or disabling changes what getState() returns, so another background, label and
    // colour may now apply.
    needsLayout();
}

Scale9Sprite* ControlButton::getCurrentBackground() const { return getBackgroundSpriteForState(getState()); }

Label* ControlButton::getCurrentTitleLabel() const { return getTitleLabelForState(getState()); }

std::string ControlButton::getCurrentTitle() const { return getTitleForState(getState()); }

Color3B ControlButton::getCurrentTitleColor() const { return getTitleColorForState(getState()); }

void ControlButton::onStateChanged() {
    needsLayout();
    applyZoom();
}

void ControlButton::applyZoom() {
    const bool zoom = zoomOnTouchDown_ && isHighlighted() && isEnabled();
    // Acts only on a change. Without this, a second state change during a press would save the
    // enlarged scale as the base, and a scale of 1 would end up at ZOOM_FACTOR squared.
    if (zoom == zoomed_) {
        return;
    }
    if (zoom) {
        // Saved at the moment of the press, so a button its owner has scaled to 2 grows from 2 and
        // returns to 2.
        baseScaleX_ = getScaleX();
        baseScaleY_ = getScaleY();
        setScale(baseScaleX_ * ZOOM_FACTOR, baseScaleY_ * ZOOM_FACTOR);
    } else {
        setScale(baseScaleX_, baseScaleY_);
    }
    zoomed_ = zoom;
}

// Lays out at once rather than marking the button for later, so getters called after a setter see
// the new size. Does nothing until the current state has both a background and a label.
void ControlButton::needsLayout() {
    Scale9Sprite* background = getCurrentBackground();
    Label* title = getCurrentTitleLabel();
    if (background == nullptr || title == nullptr) {
        return;
    }
    title->setTextColor(Color4B(getCurrentTitleColor(), title->getTextColor().a));
    const Size titleSize = title->getContentSize();
    Size backgroundSize;
    if (adjustBackground_) {
        // Each side takes the larger of the title plus its margins and the preferred size: if the
        // title with margins needs 80 and 100 is preferred, the background is 100 wide; at 120 it
        // grows to 120. Without adjustment, a preferred size counts only when both sides are
        // positive, and otherwise the sprite's original size is used.
        backgroundSize = Size(std::max(titleSize.width + 2.0f * TITLE_MARGIN_X, preferredSize_.width),
                              std::max(titleSize.height + 2.0f * TITLE_MARGIN_Y, preferredSize_.height));
    } else if (preferredSize_.width > 0.0f && preferredSize_.height > 0.0f) {
        backgroundSize = preferredSize_;
    } else {
        backgroundSize = background->getOriginalSize();
    }
    // All states' backgrounds get the size, not just the current one.
    for (auto& [state, sprite] : backgrounds_) {
        sprite->setPreferredSize(backgroundSize);
    }
    // Without adjustment the title may stick out of the background: a 40 x 20 background with a 60
    // x 15 title makes the button 60 x 20.
    const Size size(std::max(backgroundSize.width, titleSize.width), std::max(backgroundSize.height, titleSize.height));
    // Names the Node version explicitly, so no override of setContentSize() in a class between
    // runs during layout.
    Node::setContentSize(size);
    // Only the current title counted toward the size, but every label is centred in it.
    for (auto& [state, label] : titleLabels_) {
        label->setPosition(size.width / 2.0f, size.height / 2.0f);
    }
}

std::string ControlButton::describe() const {
    Scale9Sprite* background = getCurrentBackground();
    std::string picture;
    if (background != nullptr) {
        // A sprite frame name is preferred; the file name is used when there is none.
        picture =
            !background->getSpriteFrameName().empty() ? background->getSpriteFrameName() : background->getFileName();
    }
    std::string text = "background=\"" + picture + "\"";
    const std::string title = getCurrentTitle();
    if (!title.empty()) {
        text += " title=\"" + title + "\"";
    }
    return text + describeState();
}

}  // namespace engine::ui
