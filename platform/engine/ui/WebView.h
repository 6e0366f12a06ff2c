#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Widget.h"

namespace engine::ui {

// An in-app web page. Nothing is fetched or rendered: the view records the addresses it is asked to
// load and the one it shows. Before any load the should-start hook (when set) may refuse the
// address. A navigation that the page itself makes (navigateFromPage) to an address of the
// script-interface scheme is handed to the script callback instead of being loaded.
class WebView : public Widget {
public:
    using UrlHook = std::function<bool(WebView* view, const std::string& url)>;
    using UrlCallback = std::function<void(WebView* view, const std::string& url)>;

    static WebView* create();

    // Returns whether the address was loaded (the hook may refuse it).
    bool loadURL(const std::string& url);
    void reload();
    // The page navigates by itself: a link, a form or a script.
    void navigateFromPage(const std::string& url);

    // The scheme without "://", e.g. "myapp".
    void setJavascriptInterfaceScheme(const std::string& scheme) { scheme_ = scheme; }
    const std::string& getJavascriptInterfaceScheme() const { return scheme_; }
    void setOnJSCallback(UrlCallback callback) { jsCallback_ = std::move(callback); }
    void setOnShouldStartLoading(UrlHook hook) { shouldStart_ = std::move(hook); }
    void setOnDidFinishLoading(UrlCallback callback) { didFinish_ = std::move(callback); }
    void setScalesPageToFit(bool scales) { scalesPageToFit_ = scales; }
    bool getScalesPageToFit() const { return scalesPageToFit_; }

    // The address shown ("" before the first load).
    const std::string& getUrl() const { return url_; }
    // Every address loaded, in order.
    const std::vector<std::string>& getLoadedUrls() const { return loaded_; }
    // Every address refused by the hook, in order.
    const std::vector<std::string>& getRefusedUrls() const { return refused_; }

    std::string getTypeName() const override { return "WebView"; }
    std::string describe() const override;

protected:
    WebView() = default;

private:
    bool isScriptCall(const std::string& url) const;

    std::string scheme_;
    std::string url_;
    std::vector<std::string> loaded_;
    std::vector<std::string> refused_;
    UrlCallback jsCallback_;
    UrlHook shouldStart_;
    UrlCallback didFinish_;
    bool scalesPageToFit_ = false;
};

}  // namespace engine::ui
