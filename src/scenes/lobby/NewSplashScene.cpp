#include "scenes/lobby/NewSplashScene.h"

#include "Network/SocketAdapter/GlobalService.h"
#include "engine/Scene.h"
#include "engine/Settings.h"

engine::Scene* NewSplashScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->setName(kSceneName);
    NewSplashScene* splash = create();
    if (splash != nullptr) scene->addChild(splash);
    return scene;
}

NewSplashScene* NewSplashScene::create() {
    NewSplashScene* splash = new NewSplashScene();
    if (!splash->init()) {
        splash->release();
        return nullptr;
    }
    splash->autorelease();
    return splash;
}

NewSplashScene::NewSplashScene() { getIpAndPortFromLink(); }

void NewSplashScene::getIpAndPortFromLink() {
    GlobalService::setIP(engine::Settings::getInstance()->getString(kGameServerHostKey));
    GlobalService::setPort(kGameServerPort);
}
