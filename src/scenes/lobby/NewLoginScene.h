#pragma once

#include <string>

#include "Controller/NotificationCodes.h"
#include "Network/SocketAdapter/MessageHandler.h"
#include "Utils/ActionLock.h"
#include "Utils/loginNativeDelegate.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/Widget.h"
#include "scenes/SceneBase.h"
#include "scenes/lobby/DisplayNameDelegate.h"
#include "scenes/lobby/NewDialogRegisterDelegate.h"

namespace engine {
class Scene;
class Sprite;
namespace ui {
class EditBox;
class Text;
}  // namespace ui
}  // namespace engine

// The log-in screen: a user-name and a password box with a log-in button, the guest and Facebook
// buttons, "Forgot password", "Register" and the privacy page, over a full-screen background. Each
// way in sets the account type on the log-in controller and connects to the game server; on entry
// the screen logs in again by itself with a cached guest, Facebook or user-name account. When the
// server accepts, the screen asks for the game list and fades to the main screen; when it wants a
// display name, the screen opens the display-name dialog.
//
// It adopts the host-bridge node, so the bridge's callbacks run only while it runs. The password is
// never written to the log.
class NewLoginScene : public SceneBase,
                      public MessageHandler,
                      public DisplayNameDelegate,
                      public engine::ui::EditBoxDelegate,
                      public NewDialogRegisterDelegate,
                      public loginNativeDelegate {
public:
    // Button and text tags.
    static constexpr int kTagButtonFacebook = 0;
    static constexpr int kTagButtonPrivacy = 2;
    static constexpr int kTagButtonLoginNative = 3;
    static constexpr int kTagButtonGuest = 4;
    static constexpr int kTagButtonLoginByPassword = 5;
    static constexpr int kTagTextForgotPassword = 6;
    static constexpr int kTagTextRegister = 7;
    static constexpr int kTagDisplayNameDialog = 1;
    static constexpr int kZOrderDisplayNameDialog = 100;
    static constexpr int kZOrderRegisterForm = 5;
    static constexpr int kMaxFieldLength = 30;
    static constexpr float kMainSceneFadeSeconds = 0.5f;
    // How long a display name sent waits for the server's answer before OK sends again.
    static constexpr float kDisplayNameAnswerSeconds = 10.0f;

    // Settings: the privacy-policy page and the two support telephone numbers.
    static constexpr const char* kPrivacyPolicyKey = "PrivacyPolicyUrl";
    static constexpr const char* kSupportNumberFirstKey = "SupportPhoneNumber";
    static constexpr const char* kSupportNumberSecondKey = "SupportPhoneNumberSecond";

    // The reminders' tags, and how far ahead they are due.
    static constexpr int kReminderComeBackTag = 4;
    static constexpr int kReminderLongAbsenceTag = 5;
    static constexpr int kReminderHour = 20;
    static constexpr long long kThreeDaysSeconds = 259200;
    static constexpr long long kThirtyDaysSeconds = 2592000;

    // A new scene named "NOT DISPLAYING CURSOR" holding a new log-in screen.
    static engine::Scene* scene();
    static NewLoginScene* create();

    ~NewLoginScene() override;

    bool init() override;
    // The first frame: the version label, once the host has reported the client information.
    void update(float dt) override;
    // The automatic log-in with the cached account.
    void onEnterTransitionDidFinish() override;
    // The back key ends the application.
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;

    void notification(int code, engine::Ref* payload) override;
    void removeTexture() override;
    void onLogin(bool isLogin, const std::string& error) override;
    void onAPI(const std::string& tag, const std::string& json) override;

    // Nothing calls it; the name goes nowhere.
    void afterCreateButton(const char* name) override;
    void receiveErrorDesc(std::string description) override;
    // No box of the screen has the screen as its delegate.
    void editBoxEditingDidBegin(engine::ui::EditBox* box) override;
    void editBoxEditingDidEnd(engine::ui::EditBox* box) override;
    void editBoxTextChanged(engine::ui::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::ui::EditBox* box) override;
    void onRegisterErrorMissingData() override;
    void onRegisterErrorSamePassword() override;
    void onRegisterBtnAction(std::string userName, std::string password) override;

    void createRegisterLayout();
    void createDisplayNameDialog();
    void touchUpButton(engine::Ref* sender, engine::ui::Control::EventType event);
    void touchText(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    // The log-in flows.
    void loginFacebook();
    void loginAsGuest();
    void loginByPassword();
    void eventLoginNative();
    // True, after the no-network notice, when the device has no network.
    bool showNoInternet();
    // Reschedules the two reminders.
    void offlinePush();

    // The Facebook name folded to ASCII letters: accented lower-case Vietnamese vowels and đ/Đ lose
    // their marks, listed symbols and spaces go.
    static std::string UnicodeToAscii(std::string text);
    // Replaces, in place, every occurrence of each of the `count` search texts in turn, going on
    // after each inserted replacement.
    static void ReplaceString(std::string& text, const std::string* search, const std::string& replacement, int count);

    // Nothing calls these.
    void createTextFiled();
    std::string convertString(const std::string& text);

    engine::Sprite* getBackground() const { return background_; }
    engine::ui::EditBox* getUserNameBox() const { return userNameBox_; }
    engine::ui::EditBox* getPasswordBox() const { return passwordBox_; }
    const std::string& getNickname() const { return nickname_; }

private:
    NewLoginScene();

    void createBackground();
    void createControls();
    engine::ui::EditBox* createBox(const std::string& frame, const engine::Size& size, const std::string& placeholder);
    engine::Node* createImageButton(const std::string& frame, float scale, int tag, int z);
    engine::ui::Text* createTouchText(const std::string& text, int tag);
    void slideInRightColumn(engine::Node* title, engine::Node* login);
    void createSupportLine();
    void runLogoEntrance();
    void showVersionLabel();
    void connect();
    void showLoginError(const std::string& description);

    std::string serverHost_;
    std::string nickname_;
    engine::Sprite* background_ = nullptr;
    engine::ui::EditBox* userNameBox_ = nullptr;
    engine::ui::EditBox* passwordBox_ = nullptr;
    engine::ui::Text* supportTexts_[4] = {};
    // The display name's request, whichever dialog sent it; every create-profile answer ends with
    // 11115. Like a log-in it is refused in its answer, never by a server notice.
    ActionLock displayNameLock_{{kNewNotify_HideWaiting}, kDisplayNameAnswerSeconds, {kNewNotify_ShowError}};
};
