#pragma once

#include <string>

#include "Controller/NewEventController/EventInfoObj.h"
#include "engine/RefPtr.h"
#include "scenes/rewards/BaseEventFragment.h"

namespace engine::ui {
class Button;
}  // namespace engine::ui

class BannerEventDelegate;
class UISpriteUrl;

// The banner of one event on the events screen: the event's picture over a default one and one
// action button captioned by the event, whose tag carries the action it asks of the delegate. The
// banner holds the event its tab was built for, so a newer list from the events controller never
// puts another event's picture, caption, action or page under that tab.
class BannerFragment : public BaseEventFragment {
public:
    static constexpr const char* kDefaultPicture = "NewEvent/event_banner_full.png";

    // Button tags, by the action they ask for.
    static constexpr int kTagPostFacebook = 6;
    static constexpr int kTagInviteFacebook = 7;
    static constexpr int kTagShop = 8;
    static constexpr int kTagFanpage = 9;
    static constexpr int kTagOpenBrowser = 10;
    static constexpr int kTagOpenUrl = 14;
    static constexpr int kTagTLMN = 16;
    static constexpr int kTagTLNAT = 17;
    static constexpr int kTagMauBinh = 18;
    static constexpr int kTagCaoRua = 20;
    static constexpr int kTagTLDemLa = 24;
    static constexpr int kTagTLDemLaNAT = 25;
    static constexpr int kTagCatte = 30;
    static constexpr int kTagBaiCao = 31;
    static constexpr int kTagSlotMachine = 32;
    static constexpr int kTagMiniPoker = 33;

    // Autoreleased; null when the layout fails to initialise.
    static BannerFragment* create(const engine::Size& size);

    using LoadingPanel::init;
    virtual bool init(const engine::Size& size);
    // Builds the picture and the button after the base has emptied the content.
    void showContentView(bool show) override;
    // Only 11215 builds the banner.
    void notification(int code, engine::Ref* payload) override;

    void setTabIndex(int index) { tabIndex_ = index; }
    // The event of the panel's tab; the panel keeps its own reference.
    void setEvent(EventInfoObj* event) { event_.reset(event); }
    int getTabIndex() const { return tabIndex_; }
    void setBannerEventDelegate(BannerEventDelegate* delegate) { delegate_ = delegate; }
    void onTouchEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    engine::ui::Button* getButton() const { return button_; }
    UISpriteUrl* getPicture() const { return picture_; }
    const std::string& getBannerUrl() const { return bannerUrl_; }

    std::string getTypeName() const override { return "BannerFragment"; }

protected:
    BannerFragment() = default;

private:
    void createBanner(EventInfoObj* event);
    void createButton();
    void setAttrsForBtn(int kind, const std::string& text, EventInfoObj* event);
    // Calls the delegate operation of the tag; false for a tag without one.
    bool askDelegateFor(int tag);
    void openEventLink();

    engine::ui::Button* button_ = nullptr;
    UISpriteUrl* picture_ = nullptr;
    std::string bannerUrl_;
    BannerEventDelegate* delegate_ = nullptr;
    int tabIndex_ = -1;
    engine::RefPtr<EventInfoObj> event_;
};
