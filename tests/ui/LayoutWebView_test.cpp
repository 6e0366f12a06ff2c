/*
 * Drives the web page layer through opening, closing and refusing addresses, and watches whether
 * touches get past it. Each test opens a page with visible, then closes it by the button, by a
 * callback address sent from the page, or by invi. A closed layer has no web view at all, so the
 * tests fetch the view again after every opening.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AudioEngine.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/TouchInjector.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/WebView.h"
#include "support/LogCapture.h"
#include "ui/LayoutWebView.h"
#include "ui/UiTest.h"

using engine::Size;
using engine::TouchInjector;
using engine::Vec2;
using engine::ui::WebView;

namespace {

// The layer as the screen base keeps it: centred, z-order 1010, hidden until a page is opened.
// A button below it counts the taps that get through.
class LayoutWebViewTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        frame("topbar.png", 960, 60);
        frame("topbar_close.png", 40, 40);
        frame("topbar_close_tap.png", 40, 40);
        below = engine::ui::Button::create();
        // Without this the button would take its size from its picture and not keep the 960 x 640
        // set next, which the taps rely on.
        below->ignoreContentAdaptWithSize(false);
        below->setContentSize(Size(960, 640));
        below->setTouchEnabled(true);
        below->addClickEventListener([this](engine::Ref*) { ++tapsBelow; });
        below->setPosition(Vec2(480, 320));
        scene->addChild(below);
        layer = LayoutWebView::create();
        layer->setPosition(480, 320);
        scene->addChild(layer, 1010);
        layer->invi();
    }

    LayoutWebView* layer = nullptr;
    engine::ui::Button* below = nullptr;
    int tapsBelow = 0;
};

}  // namespace

TEST_F(LayoutWebViewTest, AShownPageTakesEveryTouchAndTheCloseButtonHidesIt) {
    TouchInjector::tap(Vec2(100, 100));
    // Shows that the button does get taps while the layer is hidden, so the unchanged count
    // further down means the open layer took them.
    EXPECT_EQ(tapsBelow, 1);

    layer->visible("https://pay.example.com/wap?user=7");
    WebView* view = layer->getWebView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getUrl(), "https://pay.example.com/wap?user=7");
    // The page takes 90% of the width (960 to 864) and 80% of the height (640 to 512).
    EXPECT_EQ(view->getContentSize(), Size(864, 512));
    EXPECT_EQ(view->getPosition(), Vec2(480, 320));
    EXPECT_EQ(layer->getCloseButton()->getPosition(), Vec2(960 - 20 - 20, 33));
    TouchInjector::tap(Vec2(20, 20));
    TouchInjector::tap(Vec2(480, 320));
    // One tap fell in the screen's corner and one on the page, and neither reached the button.
    EXPECT_EQ(tapsBelow, 1);

    TouchInjector::tap(layer->getCloseButton());
    EXPECT_FALSE(layer->isVisible());
    EXPECT_EQ(layer->getWebView(), nullptr);
    EXPECT_EQ(engine::AudioEngine::getInstance()->countPlays("Sound/general/button_tap.mp3"), 1u);
    TouchInjector::tap(Vec2(100, 100));
    EXPECT_EQ(tapsBelow, 2);
}

TEST_F(LayoutWebViewTest, AnyAddressOfTheCallbackSchemeClosesTheLayer) {
    // With slashes, without them and in capitals: the scheme alone decides, whatever its case and
    // whatever follows the colon.
    for (const std::string call : {"quenfold://close", "quenfold:anything?at=all", "QUENFOLD://done"}) {
        layer->visible("http://events.example.com/");
        layer->getWebView()->navigateFromPage(call);
        EXPECT_FALSE(layer->isVisible()) << call;
        EXPECT_EQ(layer->getWebView(), nullptr) << call;
        frames.step();
    }
    // After the last close the button is reached again, so the hidden layer no longer claims
    // touches.
    TouchInjector::tap(Vec2(100, 100));
    EXPECT_EQ(tapsBelow, 1);
}

TEST_F(LayoutWebViewTest, EachOpeningMakesAFreshPage) {
    layer->visible("https://a.example.com/");
    WebView* first = layer->getWebView();
    first->navigateFromPage("https://a.example.com/next");

    // Opened while the first page still shows, so the old view has to be replaced. From here on
    // the old pointer is compared but not read.
    layer->visible("https://b.example.com/");
    ASSERT_NE(layer->getWebView(), first);
    // A reused view would also list the addresses of the earlier page.
    EXPECT_EQ(layer->getWebView()->getLoadedUrls(), std::vector<std::string>{"https://b.example.com/"});

    layer->invi();
    layer->visible("https://b.example.com/");
    EXPECT_EQ(layer->getWebView()->getLoadedUrls(), std::vector<std::string>{"https://b.example.com/"});
    EXPECT_EQ(layer->getChildrenCount(), 2u);  // the bar and one page
}

TEST_F(LayoutWebViewTest, OnlyHttpAndHttpsPagesAreOpened) {
    LogCapture log;
    // The callback scheme is refused here too: it closes the layer when a page goes to it, but it
    // cannot be opened as a page.
    for (const std::string address :
         {"", "javascript:alert(1)", "file:///etc/passwd", "quenfold://x", "intent://pay"}) {
        layer->visible(address);
        EXPECT_FALSE(layer->isVisible()) << address;
        EXPECT_EQ(layer->getWebView(), nullptr) << address;
    }
    // One refusal in the log is enough for this check; it does not count them.
    EXPECT_TRUE(log.anyContains("LayoutWebView: refused"));

    layer->visible("https://shop.example.com/");
    // The same rule holds for moves made by the page itself, but here the layer stays open on its
    // current address.
    layer->getWebView()->navigateFromPage("file:///data/app/secrets");
    EXPECT_EQ(layer->getWebView()->getUrl(), "https://shop.example.com/");
    EXPECT_EQ(layer->getWebView()->getRefusedUrls(), std::vector<std::string>{"file:///data/app/secrets"});
}
