/*
 * Checks where a web view sends an address: to the script callback when its scheme matches the
 * registered one, to the refused list when the loading hook says no, and otherwise to the loaded
 * list.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/WebView.h"
#include "support/EngineScope.h"

using engine::ui::WebView;

namespace {

TEST(WebViewTest, RecordsLoadsAndHandsScriptCallsToItsCallback) {
    EngineScope scope;
    WebView* view = WebView::create();
    std::vector<std::string> calls;
    view->setJavascriptInterfaceScheme("quenfold");
    view->setOnJSCallback([&](WebView*, const std::string& url) { calls.push_back(url); });
    view->loadURL("https://example.org/event");
    // The scheme was registered in lower case, so this shows that matching ignores case while the
    // callback gets the text unchanged.
    view->navigateFromPage("QUENFOLD://close?x=1");
    view->navigateFromPage("https://example.org/next");
    EXPECT_EQ(calls, (std::vector<std::string>{"QUENFOLD://close?x=1"}));
    EXPECT_EQ(view->getUrl(), "https://example.org/next");
    // The script call is not counted as a load.
    EXPECT_EQ(view->getLoadedUrls().size(), 2u);
}

TEST(WebViewTest, TheLoadingHookMayRefuseAnAddress) {
    EngineScope scope;
    WebView* view = WebView::create();
    // Searching from position 0 makes rfind a prefix test.
    view->setOnShouldStartLoading([](WebView*, const std::string& url) { return url.rfind("https://", 0) == 0; });
    EXPECT_TRUE(view->loadURL("https://example.org"));
    EXPECT_FALSE(view->loadURL("file:///etc/passwd"));
    view->navigateFromPage("javascript:alert(1)");
    EXPECT_EQ(view->getUrl(), "https://example.org");
    EXPECT_EQ(view->getRefusedUrls(), (std::vector<std::string>{"file:///etc/passwd", "javascript:alert(1)"}));
}

}  // namespace
