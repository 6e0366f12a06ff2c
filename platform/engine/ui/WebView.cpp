/*
 * Decides which addresses a web view accepts and keeps a list of the loaded and the refused ones.
 * Links from the page enter at navigateFromPage, which hands script calls to jsCallback_ and
 * passes the rest to loadURL, where shouldStart_ may refuse them.
 */
#include "engine/ui/WebView.h"

#include "engine/Create.h"

#include <cctype>

namespace engine::ui {

WebView* WebView::create() {
    auto* view = new WebView();
    return engine::finishCreate(view, view->init());
}

bool WebView::loadURL(const std::string& url) {
    // The callbacks may drop the last outside reference, and members are still used after them.
    retain();
    const bool allowed = !shouldStart_ || shouldStart_(this, url);
    if (allowed) {
        url_ = url;
        loaded_.push_back(url);
        if (didFinish_) {
            didFinish_(this, url);
        }
    } else {
        refused_.push_back(url);
    }
    release();
    return allowed;
}

void WebView::reload() {
    if (!url_.empty()) {
        // Asks shouldStart_ again; a refusal leaves url_ unchanged.
        loadURL(url_);
    }
}

bool WebView::isScriptCall(const std::string& url) const {
    // Schemes compare without regard to case.
    const std::string prefix = scheme_ + ":";
    // Without a scheme the prefix would be a bare colon, so nothing counts as a script call.
    if (scheme_.empty() || url.size() < prefix.size()) {
        return false;
    }
    for (size_t i = 0; i < prefix.size(); ++i) {
        // std::tolower is undefined for negative values, hence the casts.
        if (std::tolower(static_cast<unsigned char>(url[i])) != std::tolower(static_cast<unsigned char>(prefix[i]))) {
            return false;
        }
    }
    return true;
}

void WebView::navigateFromPage(const std::string& url) {
    if (isScriptCall(url)) {
        UrlCallback callback = jsCallback_;
        if (callback) {
            callback(this, url);
        }
        // A script call ends here even when no callback is set.
        return;
    }
    loadURL(url);
}

std::string WebView::describe() const { return "url=\"" + url_ + "\"" + describeState(); }

}  // namespace engine::ui
