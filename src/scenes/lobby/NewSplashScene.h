#pragma once

#include <string>

#include "scenes/SceneBase.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

namespace host {
struct HttpResponse;
}  // namespace host

// The first screen: while it is built it sets the game server's address and arms its move to the
// log-in screen 3 s after it is entered; it starts push messaging and prepares the ads helper. It
// shows a background and a logo that fade in and nothing the player can touch. It is a screen
// without the base's overlays, host messages or keys.
//
// It also carries the handler of the server-address lookup's answer and its retry dialog, which
// nothing on the live path reaches.
class NewSplashScene : public SceneBase {
public:
    // Settings keys: the game server's host; the lookup service's host; the second game-server
    // host that a lookup answer applies.
    static constexpr const char* kGameServerHostKey = "GameServerHost";
    static constexpr const char* kLookupHostKey = "ServerLookupHost";
    static constexpr const char* kSecondGameServerHostKey = "SecondGameServerHost";
    static constexpr int kGameServerPort = 8001;
    static constexpr int kLookupPort = 8082;
    static constexpr const char* kLookupPath = "/http_get_server_port";
    // The scene name on which the floating Tài Xỉu button stays hidden.
    static constexpr const char* kSceneName = "NOT DISPLAYING CURSOR";
    static constexpr float kMoveToLoginSeconds = 3.0f;
    static constexpr float kMoveAfterLookupSeconds = 1.0f;
    static constexpr float kFadeInSeconds = 1.0f;
    // The error code of the lookup's retry dialog.
    static constexpr int kLookupErrorCode = 1;

    // A new scene named kSceneName with a splash screen as its only child.
    static engine::Scene* scene();
    static NewSplashScene* create();

    ~NewSplashScene() override;

    bool init() override;
    void onEnter() override;

    void moveLoginScene(float dt);
    void getIpAndPortFromLink();
    void onHttpRequestCompleted(const host::HttpResponse& response);
    // False exactly for "false".
    static bool strToBool(const std::string& text);
    // Only the retry dialog's "Thử lại" (error code 1, button 2) acts: the address is set again.
    void afterTouchDialogCustomeButton(int errorCode, int dialogTag, int button) override;
    // Does nothing; nothing calls it.
    void delayChangeSceneAndroid();

private:
    NewSplashScene();

    void addFadingPicture(engine::Sprite* picture, bool fillScreen, int z);
    void startPushMessaging();
    // Applies the second game-server host and the flags of a lookup answer; false, with nothing
    // applied, when the body is not a JSON object sent as a quoted string.
    static bool applyLookupAnswer(const std::string& body);
    void armMoveToLogin(float seconds);
};
