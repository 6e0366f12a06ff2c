/*
 * Shows one web page at a time in a modal layer that is built once and reused. init prepares the
 * touch blocker, bar and close button; visible then checks an address, drops the previous web view
 * and adds a new one under a fixed tag. That tag is the only handle on the view, so looking it up
 * and removing it both go through kWebViewTag. The close button and the page's callback scheme
 * both end in invi, which hides the layer, turns the blocker off and removes the view.
 */
#include "ui/LayoutWebView.h"

#include "Utils/Utility.h"
#include "engine/AudioEngine.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/WebView.h"
#include "host/WebAddress.h"

using engine::Size;
using engine::ui::WebView;

namespace {

const char* const kBar = "topbar.png";
const char* const kClose = "topbar_close.png";
const char* const kClosePressed = "topbar_close_tap.png";
const char* const kTapSound = "Sound/general/button_tap.mp3";
constexpr float kCloseRightMargin = 20.0f;
constexpr float kCloseRaise = 3.0f;

}  // namespace

LayoutWebView* LayoutWebView::create() {
    auto* layer = new LayoutWebView();
    return engine::finishCreate(layer, layer->init());
}

bool LayoutWebView::init() {
    if (!Layer::init()) return false;
    const Size visible = engine::Director::getInstance()->getVisibleSize();
    setContentSize(visible);
    setIgnoreAnchorPointForPosition(false);

    listener_ = engine::EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    // Returning true claims each touch wherever it lands; with swallowing on, nothing below the
    // layer gets it.
    listener_->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener_, this);
    listener_->setEnabled(true);

    bar_ = engine::Sprite::createWithSpriteFrameName(kBar);
    const Size bar = bar_->getContentSize();
    // Puts the bar's top edge on the layer's top: a layer 640 high with a bar 80 high gives y =
    // 600.
    bar_->setPosition(visible.width / 2, visible.height - bar.height / 2);
    addChild(bar_);

    closeButton_ = Utility::createButton(nullptr, engine::Scale9Sprite::createWithSpriteFrameName(kClose),
                                         engine::Scale9Sprite::createWithSpriteFrameName(kClosePressed), this,
                                         &LayoutWebView::onTouchUp);
    // In the bar's coordinates, since the button is its child. A bar 960 wide and a button 60 wide
    // give x = 960 - 30 - 20 = 910.
    closeButton_->setPosition(bar.width - closeButton_->getContentSize().width / 2 - kCloseRightMargin,
                              bar.height / 2 + kCloseRaise);
    bar_->addChild(closeButton_);
    return true;
}

WebView* LayoutWebView::getWebView() const { return dynamic_cast<WebView*>(getChildByTag(kWebViewTag)); }

void LayoutWebView::visible(const std::string& url) {
    std::string address;
    // The check comes before any change, so a refused address leaves the current page and
    // visibility alone. What gets loaded later is the address the check wrote out, not the raw
    // argument.
    if (!host::WebAddress::isHttpOrHttps(url, &address)) {
        engine::Log::write("LayoutWebView: refused to open an address that is not http or https");
        return;
    }
    setVisible(true);
    listener_->setEnabled(true);
    // Without this a second call would leave two views under one tag, and a lookup or removal by
    // tag handles just one.
    removeChildByTag(kWebViewTag);

    const Size window = engine::Director::getInstance()->getWinSize();
    WebView* view = WebView::create();
    // Nine tenths of the window's width and four fifths of its height: 1000 by 500 gives 900 by
    // 400.
    view->setContentSize(Size(window.width / 10 * 9, window.height / 5 * 4));
    view->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    view->setJavascriptInterfaceScheme(kCallbackScheme);
    // The page's own navigations follow the same rule as the first address.
    view->setOnShouldStartLoading(
        [](WebView*, const std::string& next) { return host::WebAddress::isHttpOrHttps(next); });
    view->loadURL(address);
    view->setOnJSCallback([this](WebView* page, const std::string& called) { callbackFromJS(page, called); });
    view->setTag(kWebViewTag);
    addChild(view);
}

void LayoutWebView::invi() {
    setVisible(false);
    listener_->setEnabled(false);
    // Hiding alone would keep the page alive; the next visible call builds a new view anyway.
    removeChildByTag(kWebViewTag);
}

void LayoutWebView::callbackFromJS(WebView* view, const std::string&) {
    // The view is still reporting the navigation; it goes at the end of the frame.
    if (view != nullptr) {
        // The extra reference outlasts the removal in invi and is given back when the autorelease
        // pool drains.
        view->retain();
        view->autorelease();
    }
    invi();
}

void LayoutWebView::onTouchUp(engine::Ref*, engine::ui::Control::EventType) {
    engine::AudioEngine::getInstance()->playEffect(kTapSound, false, 1.0f, 0.0f, 1.0f);
    invi();
}

void LayoutWebView::StartLoading(WebView*, const std::string&) {}

void LayoutWebView::LoadFinish(WebView*, const std::string&) {}
