/*
 * Builds a modal panel that scales up from nothing, shows a grid of avatars and passes each pick
 * on to its delegate. The constructor path registers the touch listener, builds the panel, fills
 * the grid and then starts the opening animation; the panel must come first because the later
 * steps work on background_. A pick travels from the grid through afterChangeSelectAvatar to
 * delegate_. The close button and a touch outside the panel both end in disAppearAction, where
 * closing_ ensures that the closing runs once and that late picks are dropped.
 */
#include "scenes/social/NewDialogListAvatar.h"

#include "Utils/LanguageHelper.h"
#include "Utils/Utility.h"
#include "engine/AudioEngine.h"
#include "engine/CallFunc.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Scale9Sprite.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/ui/ControlButton.h"
#include "scenes/social/NewGridAvatar_1.h"

namespace {

constexpr const char* kTapSound = "Sound/general/button_tap.mp3";
const engine::Size kPanelSize(717.0f, 422.0f);
constexpr float kBackdropSide = 1000.0f;

}  // namespace

NewDialogListAvatar* NewDialogListAvatar::create() {
    auto* dialog = new NewDialogListAvatar();
    if (!dialog->init()) {
        dialog->release();
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool NewDialogListAvatar::init() {
    if (!Layer::init()) return false;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Together with the true that onTouchBegan returns, this keeps a touch from reaching the
    // layers below the dialog.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener, this);
    createPanel();
    reload();
    displayAction();
    return true;
}

void NewDialogListAvatar::createPanel() {
    LanguageHelper* language = LanguageHelper::getInstance();
    backdrop_ = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), kBackdropSide, kBackdropSide);
    // With the anchor point honoured, the position below is that of the layer's centre, so the
    // square spreads evenly around the dialog's origin. Its alpha of 0 leaves the screen behind it
    // undarkened.
    backdrop_->setIgnoreAnchorPointForPosition(false);
    backdrop_->setPosition(0.0f, 0.0f);
    addChild(backdrop_);

    background_ = engine::Scale9Sprite::createWithSpriteFrameName("bg_dialog.png");
    background_->setPreferredSize(kPanelSize);
    background_->setPosition(0.0f, 0.0f);
    addChild(background_);

    engine::ui::ControlButton* close =
        Utility::createButton(nullptr, engine::Scale9Sprite::createWithSpriteFrameName("button_circle_red.png"),
                              engine::Scale9Sprite::createWithSpriteFrameName("button_circle_redtap.png"), this,
                              &NewDialogListAvatar::touchUpButton);
    // Centres the button 10 units in from the top right corner, at (707, 412) in the panel's own
    // coordinates.
    close->setPosition(kPanelSize.width - 10, kPanelSize.height - 10);
    engine::Sprite* cross = engine::Sprite::createWithSpriteFrameName("button_icon_cross.png");
    cross->setPosition(close->getContentSize().width / 2, close->getContentSize().height / 2);
    close->addChild(cross);
    background_->addChild(close, 1000);
    closeButton_ = close;

    engine::Label* title =
        engine::Label::createWithTTF(language->getString("Free Avatar"), language->getFontBold(), 24);
    title->setTextColor(engine::Color4B(255, 192, 0, 255));
    // Puts the title's top edge 15 units below the panel's: a label 30 high gets its centre at 422
    // - 15 - 15 = 392.
    title->setPosition(kPanelSize.width / 2, kPanelSize.height - title->getContentSize().height / 2 - 15);
    background_->addChild(title, 100);
    language->convertLabelKhmer(title);
    setContentSize(kPanelSize);
}

// May be called again: the old grid is removed first, so grids never stack up. createPanel must
// have run, as the new grid becomes a child of background_.
void NewDialogListAvatar::reload() {
    if (grid_ != nullptr) grid_->removeFromParentAndCleanup(true);
    grid_ = NewGridAvatar_1::create(kPanelSize.width, kPanelSize.height - 100);
    grid_->setDelegate(this);
    const engine::Size& size = grid_->getContentSize();
    // The grid is placed by its centre; adding half its size puts its left and bottom edges 20
    // units inside the panel.
    grid_->setPosition(20 + size.width / 2, 20 + size.height / 2);
    background_->addChild(grid_, 100, kTagGrid);
}

bool NewDialogListAvatar::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    // Measured in the panel's own space, so the test below can use the unscaled panel size.
    const engine::Vec2 point = background_->convertToNodeSpace(touch->getLocation());
    if (!engine::Rect(0, 0, kPanelSize.width, kPanelSize.height).containsPoint(point)) disAppearAction();
    return true;
}

void NewDialogListAvatar::afterChangeSelectAvatar(std::string link) {
    if (!closing_ && delegate_ != nullptr) delegate_->afterChangeSelectAvatar(std::move(link));
}

void NewDialogListAvatar::touchUpButton(engine::Ref* /*sender*/, engine::ui::Control::EventType /*event*/) {
    if (closing_) return;
    disAppearAction();
    engine::AudioEngine::getInstance()->playEffect(kTapSound, false, 1.0f, 0.0f, 1.0f);
}

void NewDialogListAvatar::displayAction() {
    background_->setScale(0.0f);
    background_->runAction(engine::ScaleTo::create(kSeconds, 1.0f));
}

// Stops an opening animation that may still be running, since two scalings would otherwise pull at
// the panel together. The removal waits at the end of the sequence, so the shrinking is seen
// first.
void NewDialogListAvatar::disAppearAction() {
    if (closing_) return;
    closing_ = true;
    background_->stopAllActions();
    background_->runAction(engine::Sequence::create(engine::ScaleTo::create(kSeconds, 0.0f),
                                                    engine::CallFunc::create([this] { callbackDisAppear(); })));
}

// May drop the last reference to the dialog, so no member may be touched after it.
void NewDialogListAvatar::callbackDisAppear() { removeFromParentAndCleanup(true); }
