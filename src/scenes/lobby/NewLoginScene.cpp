/*
 * Builds the log-in screen and runs the ways of logging in: guest, user name with password,
 * Facebook, the phone's own service and registration. A flow first leaves its account type and
 * credentials in NewLoginController, then connect() opens the connection; Facebook without a held
 * id goes through onLogin and onAPI first to fetch one. The outcome comes back through
 * notification(), which moves to the lobby or asks for a display name. The constructor loads the
 * sprite sheets that init() needs, and a shared use count decides which screen's destructor
 * unloads them. init() also renews the two reminders that call the player back.
 */
#include "scenes/lobby/NewLoginScene.h"

#include <cjson/cJSON.h>

#include <cmath>
#include <ctime>
#include <vector>

#include "Controller/NewLoginController/ClientInfoObj.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Controller/NotificationCodes.h"
#include "Network/SocketAdapter/GlobalService.h"
#include "Network/SocketAdapter/NetworkController.h"
#include "Utils/GAMsg.h"
#include "Utils/LanguageHelper.h"
#include "Utils/PhoneHelper.h"
#include "Utils/SharedUse.h"
#include "Utils/TextFormat.h"
#include "Utils/Utility.h"
#include "engine/Actions.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/WallClock.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"
#include "scenes/Main/NewMainScene.h"
#include "scenes/ScreenChange.h"
#include "scenes/lobby/DisplayNameDialog.h"
#include "scenes/lobby/Login_res.h"
#include "scenes/lobby/NewRegisterLayout.h"
#include "scenes/lobby/NewSplashScene.h"
#include "social/FacebookPlugin.h"
#include "ui/DialogFrameSupport.h"
#include "ui/PanelReconnect.h"
#include "ui/ParticleManager.h"

namespace {

constexpr const char* kSupportFont = "fonts/Roboto-Regular.ttf";
// Size of the placeholders in both boxes and of the typed user name; the typed password takes its
// size from the height of its frame instead.
constexpr float kBoxFontSize = 30.0f;
constexpr float kTouchTextFontSize = 26.0f;
constexpr float kPrivacyFontSize = 22.0f;
constexpr float kSupportFontSize = 22.0f;
constexpr float kVersionFontSize = 18.0f;
constexpr float kSmallButtonScale = 0.9f;
// The right column slides in one after another, this many seconds each.
constexpr float kSlideSeconds = 0.15f;
// The logo's move and its fade both last this long, so it becomes fully opaque just as it arrives.
constexpr float kLogoSeconds = 1.0f;
// How long a log-in waits for its answer behind the spinner: the connection and the server's answer
// take a few seconds each on a slow mobile link; past it the spinner goes and the failed-connection
// text lets the player try again.
constexpr int kWaitingSeconds = 15;
// Tag of the plain notices showLoginError() opens; the other notices of this screen carry
// kTagNotice.
constexpr int kTagNoticeError = 9999;
constexpr int kErrorCodeCancelled = 4;

// Loaded by the constructor next to the log-in sheet. Their images are listed again in kTextures,
// so a sheet added here needs its image there to be dropped by removeTexture().
const char* const kSheets[] = {"Emoticon/emoticon_ani.plist", "card/Cards.plist", "Chat/Chat.plist"};
// The name under which the screens count their use of the sheets; acquire and release must be
// given the same one or the count never balances.
constexpr const char* kSharedUse = "NewLoginScene";
const char* const kTextures[] = {"Emoticon/emoticon_ani.png", "Chat/Chat.png", "card/Cards.png"};

std::string setting(const char* key) { return engine::Settings::getInstance()->getString(key); }

// The unscaled size of a frame in the cache. An unknown name gives a zero size instead of a null
// access, so the layout built on it collapses but still runs. The sheet must be loaded before the
// call.
engine::Size frameSize(const std::string& frame) {
    engine::SpriteFrame* found = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
    return found != nullptr ? found->getOriginalSize() : engine::Size::ZERO;
}

// The size a node takes up in its parent's coordinates, its own scale included, whereas
// getContentSize() leaves that scale out.
engine::Size scaledSize(const engine::Node* node) { return node->getBoundingBox().size; }

// The folding lists, applied in this order; every entry is one UTF-8 character (or symbol).
struct Folding {
    // Each entry is matched as a whole byte sequence; in UTF-8 one character's bytes can't match
    // in the middle of another character, so a plain byte search is enough.
    std::vector<std::string> search;
    // Put in place of each match; an empty text deletes the match.
    std::string replacement;
};

const std::vector<Folding>& foldings() {
    // Built once, on the first call, and shared from then on; callers get a reference and must not
    // change it. No replacement letter appears in a search list, so one folding never undoes or
    // repeats another.
    static const std::vector<Folding> lists = {
        {{"à", "á", "ạ", "ả", "ã", "â", "ầ", "ấ", "ậ", "ẩ", "ẫ", "ă", "ằ", "ắ", "ặ", "ẳ", "ẵ"}, "a"},
        {{"è", "é", "ẹ", "ẻ", "ẽ", "ê", "ề", "ế", "ệ", "ể", "ễ"}, "e"},
        {{"ì", "í", "ị", "ỉ", "ĩ"}, "i"},
        {{"ò", "ó", "ọ", "ỏ", "õ", "ô", "ồ", "ố", "ộ", "ổ", "ỗ", "ơ", "ờ", "ớ", "ợ", "ở", "ỡ"}, "o"},
        {{"ù", "ú", "ụ", "ủ", "ũ", "ư", "ừ", "ứ", "ự", "ử", "ữ"}, "u"},
        {{"ỳ", "ý", "ỵ", "ỷ", "ỹ"}, "y"},
        {{"đ", "Đ"}, "d"},
        {{"!",  "@", "%", "^", "*", "(", ")", "+", "=", "<", ">", "?", "/",
          "\\", ".", ":", ";", "'", "&", "#", "[", "]", "~", "$", " "},
         ""},
    };
    return lists;
}

// A Graph answer's text member, or null when it is missing or not a text.
const char* jsonText(const cJSON* object, const char* name) {
    // The returned pointer points into the parsed tree and dies with cJSON_Delete(), so a caller
    // must use or copy the text before freeing the tree. The member name is matched with its case.
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, name);
    return cJSON_IsString(item) ? item->valuestring : nullptr;
}

// A log-in is refused in its own answer, never by a server notice.
DialogWaiting::Awaited logInAwaited() { return {NewLoginController::getInstance(), false}; }

}  // namespace

using engine::ui::EditBox;
using engine::ui::Widget;

// When create() gives null the scene is still returned, only without the log-in layer, so the
// caller gets a scene either way.
engine::Scene* NewLoginScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->setName(NewSplashScene::kSceneName);
    if (NewLoginScene* login = create()) scene->addChild(login);
    return scene;
}

NewLoginScene* NewLoginScene::create() {
    auto* login = new NewLoginScene();
    return engine::finishCreate(login, login->init());
}

NewLoginScene::NewLoginScene() {
    sceneType = kSceneLogin;
    // Paired with removeNotification() in the destructor: the controller is shared and may outlive
    // this screen, and must not go on notifying a destroyed one.
    NewLoginController::getInstance()->addNotification(this);
    displayNameLock_.setArea(NewLoginController::getInstance());
    engine::Settings::getInstance()->setBool(PanelReconnect::kIsDisconnectKey, false);
    // Counts this screen as a user before it loads anything, so a log-in screen destroyed from now
    // on finds another user and leaves the sheets in place.
    SharedUse::acquire(kSharedUse);
    // Has to happen before init(): createControls() asks the frame cache for the sizes of the box
    // frames, and the sprites are made from this sheet.
    TexturePacker::Login_res::addSpriteFramesToCache();
    for (const char* sheet : kSheets) engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    cancelPushLocalNotification();
}

NewLoginScene::~NewLoginScene() {
    NewLoginController::getInstance()->removeNotification(this);
    PhoneHelper* phone = PhoneHelper::sharedInstace();
    // A newer log-in screen may have registered itself before this one is destroyed. Clearing the
    // delegate without the comparison would cut that screen off from the answers of the phone.
    if (phone->getLoginNativeDelegate() == this) phone->setLoginNativeDelegate(nullptr);
    // A log-in screen that replaced this one uses the same sheet.
    if (!SharedUse::release(kSharedUse)) return;
    TexturePacker::Login_res::removeSpriteFramesFromCache();
    // Inside a destructor a virtual call reaches this class's own version, so the base textures
    // and those of kTextures go, whatever class might derive from this one.
    removeTexture();
}

// Order matters here: the background comes first because the controls and the logo are its
// children and are placed by its size. The support texts are hidden at the very end, once
// createSupportLine() has filled the array.
bool NewLoginScene::init() {
    if (!SceneBase::init()) return false;
    serverHost_ = GlobalService::getIP();
    // The host is kept twice, in serverHost_ for connect() and in Utility; editBoxReturn() changes
    // both together as well.
    Utility::sharedUtility()->setIP(serverHost_);
    createBackground();
    if (engine::ParticleSystem* effect = ParticleManager::getInstance()->createLoginEffect()) {
        effect->setPosition(getContentSize().width / 2.0f, 0.0f);
        addChild(effect, 1);
    }
    createControls();
    PhoneHelper::sharedInstace()->setLoginNativeDelegate(this);
    // Starts the frame-by-frame check in update() for the client information that getClientInfor()
    // requests just below; the answer is not expected to be there on return.
    scheduleUpdate();
    PhoneHelper::sharedInstace()->getClientInfor();
    runLogoEntrance();
    offlinePush();
    createSupportLine();
    PhoneHelper::sharedInstace()->sendSceneToGA(GAMsg::Scene_LoginScene());
    for (engine::ui::Text* text : supportTexts_) text->setVisible(false);
    return true;
}

// ---- layout ----

void NewLoginScene::createBackground() {
    // Stretches the picture over the visible area, each axis on its own, so its proportions may
    // change. Children inherit that scale: with a picture 1000 wide on a screen 1280 wide the
    // factor is 1.28, and a child at x 500 appears at 640.
    background_ = TexturePacker::Login_res::createBg_loginSprite();
    const engine::Size size = background_->getContentSize();
    // A picture without a size would otherwise cause a division by zero; it then keeps its scale.
    if (size.width > 0 && size.height > 0) {
        background_->setScaleX(visibleSize.width / size.width);
        background_->setScaleY(visibleSize.height / size.height);
    }
    background_->setPosition(visibleSize.width / 2.0f, visibleSize.height / 2.0f);
    addChild(background_, 0);
}

// Every control is a child of the background, in its unscaled coordinates.
void NewLoginScene::createControls() {
    const engine::Size board = background_->getContentSize();
    const engine::Vec2 rightMiddle(1.0f, 0.5f);
    const engine::Size userFrame = frameSize(TexturePacker::Login_res::et_username);
    const engine::Size passFrame = frameSize(TexturePacker::Login_res::et_pass);

    engine::Sprite* title = TexturePacker::Login_res::createTitleSprite();
    Utility::setNodeScale(title, 1.0f);
    title->setAnchorPoint(rightMiddle);
    const engine::Size titleSize = title->getContentSize();
    // The anchor is the middle of the right edge, so this x is where the title ends, a sixth of
    // its width from the board's edge. The user box, the log-in button and the forgot-password
    // text take the same x and line up on the right.
    title->setPosition(board.width - titleSize.width / 6.0f, board.height / 2.0f + titleSize.height);
    background_->addChild(title, 3);

    userNameBox_ = createBox(TexturePacker::Login_res::et_username, userFrame, "User name");
    userNameBox_->setFontSize(kBoxFontSize);
    userNameBox_->setInputFlag(EditBox::InputFlag::Sensitive);
    // Hangs the box right under the title: half the title's height plus half the frame's height
    // below the title's centre, so the two edges touch.
    userNameBox_->setPosition(engine::Vec2(
        title->getPositionX(), title->getPositionY() - scaledSize(title).height / 2.0f - userFrame.height / 2.0f));

    engine::Node* login = createImageButton(TexturePacker::Login_res::btn_login, 1.0f, kTagButtonLoginByPassword, 2);
    login->setAnchorPoint(rightMiddle);
    // Five quarters of the box height from centre to centre. With a box 60 high centred at 300 the
    // button's centre is at 225, which leaves a gap of 15 above a button of equal height.
    login->setPosition(title->getPositionX(),
                       userNameBox_->getPositionY() - scaledSize(userNameBox_).height * 5.0f / 4.0f);

    // Password box and log-in button share one row under the user box. With a user frame 300 wide
    // at scale 1 and a right edge at x, this box is 200 wide and ends at x - 100, so it starts at
    // x - 300 exactly like the user box; the last 100 are left for the button.
    passwordBox_ = createBox(TexturePacker::Login_res::et_pass,
                             engine::Size(userFrame.width * 2.0f / 3.0f, passFrame.height), "Password");
    // Half the frame's height, rounded down to a whole size: a frame 61 high gives 30.
    passwordBox_->setFont(LanguageHelper::getInstance()->getFontNormal(), std::floor(passFrame.height / 2.0f));
    passwordBox_->setInputFlag(EditBox::InputFlag::Password);
    passwordBox_->setPosition(engine::Vec2(login->getPositionX() - userFrame.width / 3.0f, login->getPositionY()));

    engine::ui::Text* forgot = createTouchText("Forgot password", kTagTextForgotPassword);
    forgot->setAnchorPoint(rightMiddle);
    forgot->setPosition(
        engine::Vec2(title->getPositionX(), passwordBox_->getPositionY() - scaledSize(passwordBox_).height));
    engine::ui::Text* reg = createTouchText("Register", kTagTextRegister);
    // Anchored on its left edge, unlike the rest of the column, so that the text begins where the
    // user box begins.
    reg->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    reg->setPosition(engine::Vec2(title->getPositionX() - scaledSize(userNameBox_).width, forgot->getPositionY()));

    // The user box is anchored on the right, so its middle lies half a width to the left of its
    // position. The guest and Facebook buttons stand one guest-button width to either side of that
    // middle.
    const float userCentreX = userNameBox_->getPositionX() - scaledSize(userNameBox_).width / 2.0f;
    engine::Node* guest =
        createImageButton(TexturePacker::Login_res::btn_guest_normal, kSmallButtonScale, kTagButtonGuest, 2);
    const float guestWidth = scaledSize(guest).width;
    guest->setPosition(userCentreX - guestWidth, reg->getPositionY() - scaledSize(userNameBox_).height * 5.0f / 4.0f);
    engine::Node* facebook =
        createImageButton(TexturePacker::Login_res::btn_fb_normal, kSmallButtonScale, kTagButtonFacebook, 2);
    facebook->setPosition(userCentreX + guestWidth, guest->getPositionY());

    engine::Node* help = createImageButton(TexturePacker::Login_res::btn_help_normal, 1.0f, kTagButtonPrivacy, 2);
    const engine::Size helpSize = scaledSize(help);
    help->setPosition(scaledSize(background_).width - helpSize.width * 3.0f / 4.0f, helpSize.height * 3.0f / 4.0f);
    engine::Label* privacy =
        engine::Label::createWithTTF("Privacy", LanguageHelper::getInstance()->getFontNormal(), kPrivacyFontSize);
    LanguageHelper::getInstance()->convertLabelKhmer(privacy);
    privacy->setPosition(
        help->getPositionX() - help->getContentSize().width * 3.0f / 4.0f - privacy->getContentSize().width / 2.0f,
        help->getPositionY());
    background_->addChild(privacy, 2);

    // Must stay after the placing above: the slide takes each node's current position as its
    // destination, and would bring a node moved later back to the old place.
    slideInRightColumn(title, login);
}

// Makes a box anchored at the middle of its right edge, which createControls() relies on when it
// places it. The frame picture is stretched to the given size. The background owns the box; the
// caller keeps a plain pointer and adds the font and the input flag.
EditBox* NewLoginScene::createBox(const std::string& frame, const engine::Size& size, const std::string& placeholder) {
    EditBox* box = EditBox::create(size, engine::Scale9Sprite::createWithSpriteFrameName(frame));
    Utility::setNodeScale(box, 1.0f);
    box->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    box->setFontColor(engine::Color3B::WHITE);
    box->setPlaceHolder(placeholder);
    box->setPlaceholderFontColor(engine::Color3B::WHITE);
    box->setPlaceholderFontSize(kBoxFontSize);
    box->setMaxLength(kMaxFieldLength);
    box->setInputMode(EditBox::InputMode::SingleLine);
    background_->addChild(box, 3);
    return box;
}

// The shared image button: one frame for both looks, no title.
engine::Node* NewLoginScene::createImageButton(const std::string& frame, float scale, int tag, int z) {
    // The same frame is made into two sprites because a node can have only one parent, and the
    // button takes one for each look.
    engine::ui::ControlButton* button = Utility::createButton(
        nullptr, engine::Scale9Sprite::createWithSpriteFrameName(frame),
        engine::Scale9Sprite::createWithSpriteFrameName(frame), this, &NewLoginScene::touchUpButton);
    Utility::setNodeScale(button, scale);
    // The tag is all touchUpButton() has to tell the buttons apart, so it must be one of the cases
    // there.
    background_->addChild(button, z, tag);
    return button;
}

engine::ui::Text* NewLoginScene::createTouchText(const std::string& text, int tag) {
    engine::ui::Text* widget =
        engine::ui::Text::create(text, LanguageHelper::getInstance()->getFontNormal(), kTouchTextFontSize);
    LanguageHelper::getInstance()->convertUITextKhmer(widget);
    Utility::setNodeScale(widget, 1.0f);
    widget->enableOutline(engine::Color4B::BLACK, 1);
    widget->setTouchScaleChangeEnabled(true);
    widget->setTouchEnabled(true);
    // The listener captures this without owning it. The text hangs below the background, which is
    // a child of this screen, so it belongs to the screen's own tree.
    widget->addTouchEventListener(
        [this](engine::Ref* sender, Widget::TouchEventType type) { touchText(sender, type); });
    background_->addChild(widget, 3, tag);
    return widget;
}

// Each of the title, the boxes and the log-in button jumps beyond the right edge and slides back,
// a half slide after the one before.
void NewLoginScene::slideInRightColumn(engine::Node* title, engine::Node* login) {
    const float edge = scaledSize(background_).width;
    const float passWidth = scaledSize(passwordBox_).width;
    struct Slide {
        engine::Node* node;
        float offset;
        float delay;
    };
    // A node anchored on the right and moved to the edge plus its own width has its left side on
    // the edge, just out of sight. The button is put a password box further out, so it comes in
    // behind that box. With 0.15 seconds a slide, the delays are 0, 0.075, 0.15 and 0.225, and the
    // last node is home after 0.375.
    const Slide slides[] = {
        {title, scaledSize(title).width, 0.0f},
        {userNameBox_, scaledSize(userNameBox_).width, kSlideSeconds / 2.0f},
        {passwordBox_, passWidth, kSlideSeconds},
        {login, passWidth + scaledSize(login).width, kSlideSeconds * 3.0f / 2.0f},
    };
    for (const Slide& slide : slides) {
        // Read before the node is moved away, as this is the only record of where it belongs.
        const engine::Vec2 home = slide.node->getPosition();
        slide.node->setPositionX(edge + slide.offset);
        engine::FiniteTimeAction* move = engine::MoveTo::create(kSlideSeconds, home);
        slide.node->runAction(slide.delay > 0.0f ? static_cast<engine::Action*>(engine::Sequence::create(
                                                       engine::DelayTime::create(slide.delay), move))
                                                 : move);
    }
}

// Never shown: the line is hidden at the end of the initialisation.
void NewLoginScene::createSupportLine() {
    const std::string first = setting(kSupportNumberFirstKey);
    const std::string second = setting(kSupportNumberSecondKey);
    const std::string texts[] = {"Smart : ", first, " or CellCard : ", second};
    for (int i = 0; i < 4; ++i) {
        engine::ui::Text* text = engine::ui::Text::create(texts[i], kSupportFont, kSupportFontSize);
        const engine::Size size = text->getContentSize();
        if (i == 0) {
            text->setPosition(engine::Vec2(size.width / 2.0f, visibleSize.height - size.height * 3.0f / 4.0f));
        } else {
            const engine::ui::Text* previous = supportTexts_[i - 1];
            // Positions are centres, so half of both widths puts the texts edge to edge: after a
            // text 60 wide centred at 30, one 100 wide is centred at 110 and covers 60 to 160.
            text->setPosition(
                engine::Vec2(previous->getPositionX() + previous->getContentSize().width / 2.0f + size.width / 2.0f,
                             previous->getPositionY()));
        }
        const bool isNumber = i % 2 == 1;
        if (isNumber) {
            text->setTextColor(engine::Color4B::YELLOW);
            text->setTouchScaleChangeEnabled(true);
            text->setTouchEnabled(true);
            // The listener gets its own copy of the number, because the local array is gone by the
            // time of a tap.
            const std::string number = texts[i];
            text->addTouchEventListener([number](engine::Ref*, Widget::TouchEventType type) {
                if (type == Widget::TouchEventType::Ended) PhoneHelper::sharedInstace()->callTo(number);
            });
        }
        addChild(text, 3);
        supportTexts_[i] = text;
    }
}

void NewLoginScene::runLogoEntrance() {
    engine::Sprite* logo = TexturePacker::Login_res::createLogo_loginSprite();
    logo->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    const float y = background_->getContentSize().height / 2.0f;
    // Anchored on its left edge, the logo starts a full width to the left of the board's edge,
    // transparent, and comes to rest a fifth of its width inside it.
    logo->setPosition(-scaledSize(logo).width, y);
    logo->setOpacity(0);
    background_->addChild(logo, 2);
    const engine::Vec2 home(logo->getContentSize().width / 5.0f, y);
    logo->runAction(engine::Spawn::create(engine::Ease::rateIn(engine::MoveTo::create(kLogoSeconds, home), 1.0f),
                                          engine::FadeTo::create(kLogoSeconds, 255)));
}

// ---- engine callbacks ----

// The host answers the client-information request later; until it has, there is no version to
// show, so the check goes on each frame until then.
void NewLoginScene::update(float) {
    if (!NewLoginController::getInstance()->hasClientInfoFromHost()) return;
    // Stops the check before the label is made, so exactly one label is added.
    unscheduleUpdate();
    showVersionLabel();
}

void NewLoginScene::showVersionLabel() {
    const ClientInfoObj* info = NewLoginController::getInstance()->getClientInfoObj();
    const std::string text = TextFormat::format(getTextWithLanguageKey("Phiên bản"), {info->getVersion()});
    engine::Label* label =
        engine::Label::createWithTTF(text, LanguageHelper::getInstance()->getFontNormal(), kVersionFontSize);
    const engine::Size size = label->getContentSize();
    // Leaves 15 units to the right: with a visible width of 1280 and a label 100 wide the centre
    // is at 1215 and the text ends at 1265. The centre lies one full text height below the top.
    label->setPosition(visibleSize.width - size.width / 2.0f - 15.0f, visibleSize.height - size.height);
    addChild(label, 2);
    LanguageHelper::getInstance()->convertLabelKhmer(label);
}

// Repeats the cached log-in by itself once the screen has fully appeared. The cache is read first,
// since the checks after it depend on what the controller holds. With no cached log-in, or another
// account type, nothing starts and the player chooses a button.
void NewLoginScene::onEnterTransitionDidFinish() {
    SceneBase::onEnterTransitionDidFinish();
    NewLoginController* login = NewLoginController::getInstance();
    login->getCacheAllLoginData();
    if (!login->getIsLoginged()) return;
    switch (login->getAccountType()) {
        case FACEBOOK:
            loginFacebook();
            break;
        case GUEST:
            loginAsGuest();
            break;
        case USER_PASS:
            // loginByPassword() takes its values from the boxes, so the cached ones must be
            // written there first; otherwise it would save and send whatever the boxes held.
            userNameBox_->setText(login->getMyUserName());
            passwordBox_->setText(login->getMyPassword());
            loginByPassword();
            break;
        default:
            break;
    }
}

// The screen goes with the rest of the application at the start of the next frame, never from
// inside its own key handler.
void NewLoginScene::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event*) {
    if (key != engine::EventKeyboard::KeyCode::Back) return;
    engine::Log::write("NewLoginScene: the back key ends the application");
    engine::Director::getInstance()->getScheduler()->runOnEngineThread([] { engine::Director::getInstance()->end(); });
}

// Handles the two outcomes that need this screen; other codes, with their payload, go on to
// SceneBase.
void NewLoginScene::notification(int code, engine::Ref* payload) {
    switch (code) {
        case kNewNotify_Login_Success:
            // The session's owner has asked for the game list.
            ScreenChange::ask(ScreenChange::Kind::Answer, "the lobby after the log-in", &NewMainScene::scene,
                              engine::SceneTransition::fadeUp(kMainSceneFadeSeconds));
            break;
        case kNewNotify_Login_DisplayName:
            createDisplayNameDialog();
            break;
        default:
            SceneBase::notification(code, payload);
            break;
    }
}

void NewLoginScene::removeTexture() {
    SceneBase::removeTexture();
    for (const char* texture : kTextures) engine::TextureCache::getInstance()->removeTextureForKey(texture);
}

// ---- buttons ----

void NewLoginScene::touchUpButton(engine::Ref* sender, engine::ui::Control::EventType) {
    DialogFrameSupport::playTapSound();
    // The cast relies on touchUpButton() being registered for nodes only; a tag without a case
    // does nothing beyond the tap sound.
    switch (static_cast<engine::Node*>(sender)->getTag()) {
        case kTagButtonFacebook:
            loginFacebook();
            break;
        case kTagButtonPrivacy:
            PhoneHelper::sharedInstace()->openBrowser(setting(kPrivacyPolicyKey));
            break;
        case kTagButtonLoginNative:
            eventLoginNative();
            break;
        case kTagButtonGuest:
            loginAsGuest();
            break;
        case kTagButtonLoginByPassword:
            loginByPassword();
            break;
        default:
            break;
    }
}

void NewLoginScene::touchText(engine::Ref* sender, Widget::TouchEventType type) {
    // A touch reports several stages; acting only on its end gives one action for one tap.
    if (type != Widget::TouchEventType::Ended) return;
    switch (static_cast<engine::Node*>(sender)->getTag()) {
        case kTagTextForgotPassword:
            // There is no reset form: a forgotten password leads to a telephone call to the first
            // support number.
            PhoneHelper::sharedInstace()->callTo(setting(kSupportNumberFirstKey));
            break;
        case kTagTextRegister:
            createRegisterLayout();
            break;
        default:
            break;
    }
}

void NewLoginScene::createRegisterLayout() {
    // The new form starts with one reference held here. addChild() takes its own, and the release
    // at the end gives ours up, so the tree becomes the owner; if init() fails, that same release
    // destroys the form.
    auto* form = new NewRegisterLayout();
    if (form->init()) {
        form->setNewDialogRegisterDelegate(this);
        addChild(form, kZOrderRegisterForm);
        form->showDialog();
    }
    form->release();
}

// A dialog closed with Cancel stays a hidden child; a new request for a name replaces it rather
// than finding it and showing nothing.
void NewLoginScene::createDisplayNameDialog() {
    if (engine::Node* open = getChildByTag(kTagDisplayNameDialog)) {
        // A dialog still on view is left alone, so a repeated request does not wipe out what the
        // player is typing.
        if (open->isVisible()) return;
        removeChild(open);
    }
    auto* dialog = new DisplayNameDialog();
    if (dialog->init(getTextWithLanguageKey("Nhập tên"), nickname_)) {
        // The lock belongs to the screen, not to the dialog, so a dialog that replaces a cancelled
        // one still sees a name request that is awaiting its answer.
        dialog->setSendLock(&displayNameLock_);
        dialog->setPosition(visibleSize.width / 2.0f, visibleSize.height / 2.0f);
        addChild(dialog, kZOrderDisplayNameDialog, kTagDisplayNameDialog);
    }
    dialog->release();
}

void NewLoginScene::afterCreateButton(const char* name) {
    // A std::string must not be built from a null pointer, so null is sent as an empty name.
    GlobalService::requestSetDisplayName(name != nullptr ? name : "");
}

// ---- log-in flows ----

void NewLoginScene::connect() { GlobalService::ConnectServer(serverHost_, GlobalService::getPort()); }

// Returns true when there is no network and the notice has been shown; the caller must then stop.
// The flows ask before opening the spinner, so none is left behind the notice.
bool NewLoginScene::showNoInternet() {
    if (NetworkController::sharedNetworkController()->isNetworkDevice()) return false;
    createNoticeDialog(getTextWithLanguageKey("Thiết bị của bạn chưa kết nối mạng ?"), kTagNotice);
    return true;
}

// The held open id is used at once only when it is a Facebook id: a cached guest or user-name
// log-in holds another kind of id.
void NewLoginScene::loginFacebook() {
    if (showNoInternet()) return;
    PhoneHelper::sharedInstace()->sendEventToGA(GAMsg::Category_FacebookBtn(), GAMsg::Action_FacebookBtn(),
                                                GAMsg::Text_FacebookBtn());
    enableWaitingDialog(kWaitingSeconds, {}, logInAwaited());
    NewLoginController* login = NewLoginController::getInstance();
    // Worked out before setAccountType() below, which would make the type test true for everyone.
    // A cached guest with an open id gives false here and goes through the Facebook log-in, so the
    // guest's id is not sent as a Facebook one.
    const bool facebookLogInHeld =
        login->getIsLoginged() && login->getAccountType() == FACEBOOK && !login->getOpenID().empty();
    login->setAccountType(FACEBOOK);
    if (facebookLogInHeld) {
        connect();
    } else {
        onLoginClick();
    }
}

// Second step of a Facebook log-in. Success asks for the profile, which onAPI() receives, and
// leaves the spinner up; failure ends the plugin's session and takes the spinner down, since no
// connection will follow.
void NewLoginScene::onLogin(bool isLogin, const std::string& error) {
    if (isLogin) {
        onGetMyInfo();
        return;
    }
    engine::Log::format("NewLoginScene::onLogin: the Facebook log-in failed: %s", error.c_str());
    social::FacebookPlugin::shared().logout();
    disableWaitingDialog();
}

// Last step of a Facebook log-in: takes the name and id out of the profile, then connects. Text
// that can't be parsed gives a null tree, which fails the object test and ends in the same branch
// as a missing member. Both ways out free the tree.
void NewLoginScene::onAPI(const std::string& /*tag*/, const std::string& json) {
    cJSON* profile = cJSON_Parse(json.c_str());
    const char* name = cJSON_IsObject(profile) ? jsonText(profile, "name") : nullptr;
    const char* id = cJSON_IsObject(profile) ? jsonText(profile, "id") : nullptr;
    if (name == nullptr || id == nullptr) {
        engine::Log::write("NewLoginScene::onAPI: the profile has no name or id");
        cJSON_Delete(profile);
        disableWaitingDialog();
        return;
    }
    // Name and id point into the tree, so they are handed on before it is deleted. The folded name
    // later serves as the default in the display-name dialog.
    nickname_ = UnicodeToAscii(name);
    NewLoginController::getInstance()->setOpenID(id);
    cJSON_Delete(profile);
    connect();
}

void NewLoginScene::loginAsGuest() {
    if (showNoInternet()) return;
    PhoneHelper::sharedInstace()->sendEventToGA(GAMsg::Category_GuestBtn(), GAMsg::Action_GuestBtn(),
                                                GAMsg::Text_GuestBtn());
    enableWaitingDialog(kWaitingSeconds, {}, logInAwaited());
    NewLoginController::getInstance()->setAccountType(GUEST);
    connect();
}

// Empty boxes are sent as they are; the server refuses them.
void NewLoginScene::loginByPassword() {
    if (showNoInternet()) return;
    enableWaitingDialog(kWaitingSeconds, {}, logInAwaited());
    NewLoginController* login = NewLoginController::getInstance();
    login->setAccountType(USER_PASS);
    // The controller must have the credentials before connect(). An automatic log-in comes through
    // here too, which is why its boxes are filled beforehand.
    login->saveLocalUserAndPassword(userNameBox_->getText(), passwordBox_->getText());
    connect();
}

// Only passes the request to the phone and does not connect by itself; init() has registered this
// screen as the delegate for the answer.
void NewLoginScene::eventLoginNative() {
    if (showNoInternet()) return;
    enableWaitingDialog(kWaitingSeconds, {}, logInAwaited());
    PhoneHelper* phone = PhoneHelper::sharedInstace();
    phone->sendEventToGA(GAMsg::Category_GooglePlusBtn(), GAMsg::Action_GooglePlusBtn(), GAMsg::Text_GooglePlusBtn());
    phone->requestLoginGooglePlus();
}

void NewLoginScene::onRegisterErrorMissingData() {
    createNoticeDialog(getTextWithLanguageKey("Error Register Missing Data"), kTagNotice);
}

void NewLoginScene::onRegisterErrorSamePassword() {
    createNoticeDialog(getTextWithLanguageKey("Error Register Same Password"), kTagNotice);
}

// Reached once the form has found its fields filled and the passwords equal. The account is of the
// same type as in loginByPassword(), and the registration is handed to the controller before the
// connection is opened.
void NewLoginScene::onRegisterBtnAction(std::string userName, std::string password) {
    enableWaitingDialog(kWaitingSeconds, {}, logInAwaited());
    NewLoginController* login = NewLoginController::getInstance();
    login->setAccountType(USER_PASS);
    login->request_RegisterAccount(userName, password);
    connect();
}

void NewLoginScene::receiveErrorDesc(std::string description) {
    // The spinner goes first, so that the notice is not left behind it.
    disableWaitingDialog();
    showLoginError(description);
}

void NewLoginScene::showLoginError(const std::string& description) {
    // Descriptions are compared as whole texts, case included. One that differs by a single
    // character, or an empty one, falls through to the general try-again notice.
    if (description == "The requested operation has been canceled or disabled by the user.") {
        createDialogError(
            getTextWithLanguageKey("Đăng nhập không thành công.\nLệnh đăng nhập đã được hủy hoặc bạn chưa "
                                   "đăng nhập vào Game Center trên thiết bị."),
            kErrorCodeCancelled);
    } else if (description == "SERVICE_VERSION_UPDATE_REQUIRED") {
        createNoticeDialog(
            getTextWithLanguageKey("Vui lòng đăng nhập Google+ hoặc Google Service trên thiết bị của bạn."),
            kTagNoticeError);
    } else if (description == "SYSTEM_VERSION_LESS_THAN_6") {
        createNoticeDialog(getTextWithLanguageKey("Tính năng này chỉ có thể sử dụng cho hệ điều hành iOS 6.0 trở lên."),
                           kTagNoticeError);
    } else {
        createNoticeDialog(getTextWithLanguageKey("Có lỗi trong quá trình đang nhập. Vui lòng thử lại"),
                           kTagNoticeError);
    }
}

// ---- name folding ----

std::string NewLoginScene::UnicodeToAscii(std::string text) {
    for (const Folding& folding : foldings()) {
        ReplaceString(text, folding.search.data(), folding.replacement, static_cast<int>(folding.search.size()));
    }
    return text;
}

// Works on the text in place and replaces each occurrence of the first count entries of search,
// which must point to at least that many strings.
void NewLoginScene::ReplaceString(std::string& text, const std::string* search, const std::string& replacement,
                                  int count) {
    for (int i = 0; i < count; ++i) {
        const std::string& target = search[i];
        // An empty target is found at every position, so the loop below would never end.
        if (target.empty()) continue;
        for (size_t at = text.find(target); at != std::string::npos; at = text.find(target, at)) {
            text.replace(at, target.size(), replacement);
            // Goes on after the inserted text, so a replacement that contains its own target is
            // not replaced again without end. With an empty replacement the position stays, and
            // the next of two adjacent matches is still found: "a  b" loses both spaces.
            at += replacement.size();
        }
    }
}

// ---- reminders ----

// The first reminder is due at 20:00 local time on the third day after today, the second in 30 days.
void NewLoginScene::offlinePush() {
    const int64_t nowMillis = engine::WallClock::nowMillis();
    const std::tm today = engine::WallClock::localTimeAt(nowMillis);
    // The broken-down time counts years from 1900 and months from 0, while fromLocal() is given
    // the calendar year and month, hence the two corrections.
    const int64_t targetMillis =
        engine::WallClock::fromLocal(today.tm_year + 1900, today.tm_mon + 1, today.tm_mday, kReminderHour, 0, 0);
    // Negative once today's hour has passed, which the three days added below make up for. At
    // 21:30 it is -5400, and with 259200 the wait is 253800 seconds, ending at 20:00 three days
    // on; at 10:00 it is 36000 and the wait 295200.
    const double delta = static_cast<double>(targetMillis - nowMillis) / 1000.0;
    // Drops what an earlier visit has scheduled, so each visit pushes both reminders back instead
    // of adding two more.
    cancelPushLocalNotification();
    pushLocalNotification(getTextWithLanguageKey("Thỏa ước mơ thành triệu phú. Đăng nhập ngay và nhận Mcoin miễn phí "
                                                 "mỗi ngày!"),
                          static_cast<long long>(delta + static_cast<double>(kThreeDaysSeconds)), kReminderComeBackTag);
    pushLocalNotification(getTextWithLanguageKey("Đã lâu rồi bạn không vào để chơi game. Đăng nhập ngay, sẽ tặng bạn "
                                                 "một phần thưởng bất ngờ"),
                          kThirtyDaysSeconds, kReminderLongAbsenceTag);
}

// ---- components that nothing reaches ----

void NewLoginScene::editBoxEditingDidBegin(EditBox*) {}

void NewLoginScene::editBoxEditingDidEnd(EditBox*) {}

void NewLoginScene::editBoxTextChanged(EditBox*, const std::string&) {}

// Makes the typed text the host of the next connect(); a connection already open is not touched.
void NewLoginScene::editBoxReturn(EditBox* box) {
    serverHost_ = box->getText();
    Utility::sharedUtility()->setIP(serverHost_);
}

// Shows host and port as two plain texts, each one text height below the last: with a visible
// height of 640 and texts 30 high they stand at 610 and 580. The names allow them to be looked up
// among the children.
void NewLoginScene::createTextFiled() {
    const std::string font = LanguageHelper::getInstance()->getFontBold();
    const std::string texts[] = {serverHost_, std::to_string(GlobalService::getPort())};
    for (int row = 0; row < 2; ++row) {
        engine::ui::Text* field = engine::ui::Text::create(texts[row], font, kPrivacyFontSize);
        field->setName(row == 0 ? "IP" : "PORT");
        field->setPosition(engine::Vec2(100.0f, visibleSize.height - (row + 1) * field->getContentSize().height));
        addChild(field, 100);
    }
}

// The input read backwards two bytes at a time (a space alone), ending in a line feed.
std::string NewLoginScene::convertString(const std::string& text) {
    std::string result;
    long at = static_cast<long>(text.size()) - 2;
    while (at >= 0) {
        if (text[at] == ' ') {
            result += ' ';
            at -= 1;
        } else {
            result += text.substr(at > 0 ? at - 1 : 0, at > 0 ? 2 : 1);
            at -= 2;
        }
    }
    result += '\n';
    engine::Log::format("label_text : %s", result.c_str());
    return result;
}
