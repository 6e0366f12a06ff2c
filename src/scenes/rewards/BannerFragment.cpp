/*
 * Builds an event's banner and turns a tap on its button into one call on the delegate. Showing
 * the content creates the picture, then the button, then sets the button's caption and tag from
 * the event; that order matters because the last step uses the button. A finished touch reads the
 * tag back and picks the delegate operation, so the tag is the only link between the event's
 * action type and the call. The event and the delegate therefore have to be set before the content
 * is shown and the button touched.
 */
#include "scenes/rewards/BannerFragment.h"

#include <cctype>

#include "Controller/NotificationCodes.h"
#include "Utils/LanguageHelper.h"
#include "Utils/Utility.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "scenes/rewards/BannerEventDelegate.h"
#include "ui/DialogFrameSupport.h"
#include "ui/UISpriteUrl.h"

namespace {
using TouchEventType = engine::ui::Widget::TouchEventType;

const engine::Size kButtonSize(140.0f, 50.0f);
constexpr int kPictureDepth = 101;
constexpr int kButtonDepth = 102;
constexpr int kOlderButtonTag = 1;
// Only the caption is used; the kind setAttrsForBtn is given is not consulted.
constexpr int kButtonKindOpen = 1;

// The decimal number of the text's leading digits; 0 when it starts with none.
int leadingNumber(const std::string& text) {
    // Digits are gathered until the first other character: "12abc" gives 12, while " 12" gives 0
    // because of the leading space.
    long number = 0;
    for (char c : text) {
        // The cast is needed because isdigit is undefined for negative values, which a plain char
        // holds for non-ASCII bytes where char is signed.
        if (!std::isdigit(static_cast<unsigned char>(c))) break;
        number = number * 10 + (c - '0');
        // Far beyond every game id; keeps the sum from overflowing.
        if (number > 1000000) return 0;
    }
    return static_cast<int>(number);
}

// Maps the game id in an event's parameters to a button tag. Params "8" become id 8, then
// kTagTLNAT, and a tap ends in eventBoardListTLNAT. An id not listed, such as 15 or the 0 of
// unreadable text, gets INVALID_TAG, for which askDelegateFor calls nothing.
int tagOfGame(int gameId) {
    switch (gameId) {
        case 6:
            return BannerFragment::kTagTLDemLa;
        case 7:
            return BannerFragment::kTagTLMN;
        case 8:
            return BannerFragment::kTagTLNAT;
        case 9:
            return BannerFragment::kTagTLDemLaNAT;
        case 10:
            return BannerFragment::kTagMauBinh;
        case 11:
            return BannerFragment::kTagCatte;
        case 12:
            return BannerFragment::kTagCaoRua;
        case 13:
            return BannerFragment::kTagBaiCao;
        case 14:
            return BannerFragment::kTagSlotMachine;
        case 16:
            return BannerFragment::kTagMiniPoker;
        default:
            return engine::Node::INVALID_TAG;
    }
}
}  // namespace

BannerFragment* BannerFragment::create(const engine::Size& size) {
    auto* panel = new BannerFragment();
    // A new panel starts with one reference, so a failed init must release it here; on success
    // autorelease takes that reference over and the caller has to retain or parent the panel.
    if (!panel->init(size)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool BannerFragment::init(const engine::Size& size) { return LoadingPanel::init(size, true); }

void BannerFragment::notification(int code, engine::Ref* payload) {
    if (code == kNewNotify_Event_Tab) LoadingPanel::notification(code, payload);
}

void BannerFragment::showContentView(bool show) {
    // The base runs first because it empties the content; anything added before it would be lost.
    LoadingPanel::showContentView(show);
    if (!show) return;
    // The content was emptied: what pointed into it is gone.
    button_ = nullptr;
    picture_ = nullptr;
    createBanner(event_);
    createButton();
    setAttrsForBtn(kButtonKindOpen, LanguageHelper::getInstance()->getString("Mở"), event_);
}

void BannerFragment::createBanner(EventInfoObj* event) {
    // Stored before the picture is made, so the address is set even if the default picture cannot
    // be created. Without an event it is empty.
    bannerUrl_ = event != nullptr ? event->getImageFull() : std::string();
    picture_ = UISpriteUrl::create(kDefaultPicture);
    if (picture_ == nullptr) return;
    const engine::Size panel = getContentSize();
    const engine::Size picture = picture_->getContentSize();
    // Guards the divisions below against an empty picture. Width and height are scaled separately,
    // so the picture fills the panel without keeping its proportions: 1000 x 500 in an 800 x 300
    // panel gets scales 0.8 and 0.6.
    if (picture.width > 0.0f && picture.height > 0.0f) {
        picture_->setScale(panel.width / picture.width, panel.height / picture.height);
    }
    picture_->setPosition(engine::Vec2(panel.width / 2.0f, panel.height / 2.0f));
    picture_->loadUrl(bannerUrl_.c_str());
    getContent()->addChild(picture_, kPictureDepth);
}

void BannerFragment::createButton() {
    removeChildByTag(kOlderButtonTag, true);
    // This caption is temporary; setAttrsForBtn replaces it straight after.
    button_ = Utility::createButtonWithText(
        this, &BannerFragment::onTouchEvent, LanguageHelper::getInstance()->getString("Nhận"), kButtonSize,
        "button_square_blue.png", "button_square_blue_tap.png", "button_square_blue_disabled.png");
    const engine::Size panel = getContentSize();
    // With a 140 x 50 button the position lies 105 in from the right edge and 37.5 up from the
    // bottom.
    button_->setPosition(engine::Vec2(panel.width - 0.75f * kButtonSize.width, 0.75f * kButtonSize.height));
    getContent()->addChild(button_, kButtonDepth);
}

void BannerFragment::setAttrsForBtn(int /*kind*/, const std::string& text, EventInfoObj* event) {
    button_->setTitleText(text);
    // Leaving here with the button hidden keeps the null event from being read below, and keeps
    // openEventLink out of reach, since it uses the event unchecked.
    if (event == nullptr) {
        engine::Log::format("BannerFragment::setAttrsForBtn: no event for tab %d; no button", tabIndex_);
        button_->setVisible(false);
        return;
    }
    button_->setTitleText(event->getTextButton());
    switch (event->getActionType()) {
        case ACTION_PURCHASE:
            button_->setTag(kTagShop);
            break;
        case ACTION_PLAY_GAME:
            // For this action the event's parameters hold a game id; for ACTION_OPEN_URL the same
            // field holds the page's address.
            button_->setTag(tagOfGame(leadingNumber(event->getParams())));
            break;
        case ACTION_POST_FACEBOOK:
            button_->setTag(kTagPostFacebook);
            break;
        case ACTION_INVITE_FACEBOOK:
            button_->setTag(kTagInviteFacebook);
            break;
        case ACTION_OPEN_URL:
            button_->setTag(kTagOpenUrl);
            break;
        default:
            // An action type without a tag hides the button rather than offering a tap that does
            // nothing.
            button_->setVisible(false);
            break;
    }
}

void BannerFragment::onTouchEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    if (type != TouchEventType::Ended || delegate_ == nullptr) return;
    // The sound plays after the delegate call and only when the tag had an operation.
    if (askDelegateFor(static_cast<engine::Node*>(sender)->getTag())) DialogFrameSupport::playTapSound();
}

bool BannerFragment::askDelegateFor(int tag) {
    switch (tag) {
        case kTagPostFacebook:
            delegate_->eventShareFB();
            return true;
        case kTagInviteFacebook:
            delegate_->eventInviteFB();
            return true;
        case kTagShop:
            delegate_->eventShop();
            return true;
        case kTagFanpage:
            delegate_->eventFanpage();
            return true;
        case kTagOpenBrowser:
            delegate_->eventOpenBrowser(bannerUrl_);
            return true;
        case kTagOpenUrl:
            openEventLink();
            return true;
        case kTagTLMN:
            delegate_->eventBoardListTLMN();
            return true;
        case kTagMauBinh:
            delegate_->eventBoardListMauBinh();
            return true;
        case kTagTLNAT:
            delegate_->eventBoardListTLNAT();
            return true;
        case kTagBaiCao:
            delegate_->eventBoardListBaiCao();
            return true;
        case kTagCaoRua:
            delegate_->eventBoardListCaoRua();
            return true;
        case kTagCatte:
            delegate_->eventBoardListCatte();
            return true;
        case kTagSlotMachine:
            delegate_->eventSlotMachine();
            return true;
        case kTagMiniPoker:
            delegate_->eventMiniPoker();
            return true;
        case kTagTLDemLa:
            delegate_->eventBoardList_TL_DEMLA();
            return true;
        case kTagTLDemLaNAT:
            delegate_->eventBoardList_TL_DEMLA_NAT();
            return true;
        default:
            return false;
    }
}

// The button shows only with an event.
void BannerFragment::openEventLink() { delegate_->eventOpenWebView(event_->getParams()); }
