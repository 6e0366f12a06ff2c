#pragma once

#include "scenes/SceneBase.h"

namespace engine {
class Scene;
}  // namespace engine

// Placeholder of the splash screen: it sets the game server's address while it is built and shows
// nothing; it does not move on to the log-in screen yet.
class NewSplashScene : public SceneBase {
public:
    // The settings key of the game server's host name.
    static constexpr const char* kGameServerHostKey = "GameServerHost";
    static constexpr int kGameServerPort = 8001;
    // The scene name on which the floating Tài Xỉu button stays hidden.
    static constexpr const char* kSceneName = "NOT DISPLAYING CURSOR";

    // A new scene with a splash screen as its only child.
    static engine::Scene* scene();
    static NewSplashScene* create();

private:
    NewSplashScene();
    void getIpAndPortFromLink();
};
