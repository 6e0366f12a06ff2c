/*
 * Builds a full-screen help page and slides it off to the right when it closes. init lays down the
 * picture, then the back button above it, then a listener that claims the touches it is offered.
 * The back button and the back key both end in eventBack, which starts the slide once, and the end
 * of the slide takes the page out of its parent.
 */
#include "minigames/minipoker/NewMiniPokerInfoScene.h"

#include "Controller/NewMiniPokerController/MiniPokerGetDataObj.h"
#include "Controller/NewMiniPokerController/NewMiniPokerController.h"
#include "Utils/Utility.h"
#include "engine/Actions.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/ui/ControlButton.h"
#include "ui/UISpriteUrl.h"

namespace {
const char* const kLocalPicture = "New_MiniPoker/info_layer.png";
const char* const kTapSound = "Sound/general/button_tap.mp3";
}  // namespace

engine::Scene* NewMiniPokerInfoScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (NewMiniPokerInfoScene* page = create()) scene->addChild(page);
    return scene;
}

NewMiniPokerInfoScene* NewMiniPokerInfoScene::create() {
    auto* page = new NewMiniPokerInfoScene();
    // A failed init gives back the reference taken by new. After a successful one autorelease
    // drops it later, so the caller has to add the page to a parent to keep it.
    if (!page->init()) {
        page->release();
        return nullptr;
    }
    page->autorelease();
    return page;
}

bool NewMiniPokerInfoScene::init() {
    if (!SceneBase::init()) return false;
    createBackground();
    createButton();
    createEventListener();
    return true;
}

// The empty body keeps notifications from reaching SceneBase's handling while this page is the one
// notified.
void NewMiniPokerInfoScene::notification(int /*code*/, engine::Ref* /*payload*/) {}

void NewMiniPokerInfoScene::removeTexture() {}

void NewMiniPokerInfoScene::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* /*event*/) {
    if (key == engine::EventKeyboard::KeyCode::Back) eventBack();
}

void NewMiniPokerInfoScene::createBackground() {
    MiniPokerGetDataObj* data = NewMiniPokerController::getInstance()->getDataObj();
    const std::string address = data ? data->getImgHelp() : "";
    UISpriteUrl* picture = UISpriteUrl::create(kLocalPicture);
    // Without a picture the page still opens, because init doesn't look at the outcome and goes on
    // to the back button.
    if (!picture) return;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Size size = picture->getContentSize();
    picture->setPosition(visible.width / 2, visible.height / 2);
    // The check avoids a division by zero. Each axis has its own factor: a 1000 x 500 picture on a
    // 2000 x 1500 screen is scaled by 2 and 3, so it fills the screen but loses its proportions.
    if (size.width > 0 && size.height > 0) {
        picture->setScaleX(visible.width / size.width);
        picture->setScaleY(visible.height / size.height);
    }
    picture->loadUrl(address.c_str());
    addChild(picture);
}

void NewMiniPokerInfoScene::createButton() {
    engine::ui::ControlButton* back =
        Utility::createButton(nullptr, engine::Scale9Sprite::createWithSpriteFrameName("button_back.png"),
                              engine::Scale9Sprite::createWithSpriteFrameName("button_back_tap.png"), this,
                              &NewMiniPokerInfoScene::touchUpButton);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    back->setPosition(back->getContentSize().width / 2 + 20, visible.height - 42 * Utility::getHeightRatio());
    addChild(back, 1, kTagBack);
}

void NewMiniPokerInfoScene::createEventListener() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener, this);
}

// Returning true claims the touch, and together with the swallow flag that keeps it from listeners
// of lower priority.
bool NewMiniPokerInfoScene::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/) { return true; }

void NewMiniPokerInfoScene::touchUpButton(engine::Ref* sender, engine::ui::Control::EventType /*event*/) {
    engine::AudioEngine::getInstance()->playEffect(kTapSound);
    if (static_cast<engine::Node*>(sender)->getTag() == kTagBack) eventBack();
}

void NewMiniPokerInfoScene::eventBack() {
    // One slide out, however often the button is pressed meanwhile.
    if (leaving_) return;
    // Nothing sets this back, since the slide ends with the page's removal.
    leaving_ = true;
    const float width = engine::Director::getInstance()->getWinSize().width;
    runAction(engine::Sequence::create(engine::MoveTo::create(kSlideSeconds, engine::Vec2(width, 0)),
                                       engine::CallFunc::create([this] { callbackAction(); })));
}

void NewMiniPokerInfoScene::callbackAction() {
    removeTexture();
    removeFromParentAndCleanup(true);
}
