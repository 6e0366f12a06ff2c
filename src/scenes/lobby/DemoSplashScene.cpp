/*
 * Sends one HTTP GET from the constructor and lets its answer choose the next scene. The address
 * is put together from a stored host, a fixed port and a fixed query. The reply's text then picks
 * a scene function, which goes to ScreenChange as a pointer, so no scene is built here.
 */
#include "scenes/lobby/DemoSplashScene.h"

#include "engine/Create.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "host/HttpClient.h"
#include "host/HttpResponse.h"
#include "scenes/ScreenChange.h"
#include "scenes/lobby/DemoMiniGame.h"
#include "scenes/lobby/NewSplashScene.h"

engine::Scene* DemoSplashScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (DemoSplashScene* splash = create()) scene->addChild(splash);
    return scene;
}

DemoSplashScene* DemoSplashScene::create() {
    auto* splash = new DemoSplashScene();
    return engine::finishCreate(splash, splash->init());
}

DemoSplashScene::DemoSplashScene() { getIpAndPortFromLink(); }

bool DemoSplashScene::init() { return engine::Layer::init(); }

// The screen is held until the answer comes, so a late answer never reaches a freed screen.
void DemoSplashScene::getIpAndPortFromLink() {
    const std::string address = "http://" + engine::Settings::getInstance()->getString(kConfigurationHostKey) + ":" +
                                std::to_string(kConfigurationPort) + kConfigurationQuery;
    engine::Log::format("DemoSplashScene::getIpAndPortFromLink LINKSEVER : %s", address.c_str());
    retain();
    host::HttpClient::shared().get(address, [this](const host::HttpResponse& response) {
        onHttpRequestCompleted(response);
        release();
    });
}

void DemoSplashScene::onHttpRequestCompleted(const host::HttpResponse& response) {
    // With status -1 or an empty body no screen change is asked for and this layer stays; the test
    // also keeps size() - 1 below from wrapping round at zero.
    if (response.statusCode == -1 || response.body.empty()) return;
    // The last character is cut off before the comparison: "false\n" becomes "false" and leads to
    // the quiz.
    const std::string text = response.body.substr(0, response.body.size() - 1);
    engine::Log::format("response : %s", text.c_str());
    ScreenChange::ask(ScreenChange::Kind::Answer, "the configuration's first screen",
                      strToBool(text) ? &NewSplashScene::scene : &DemoMiniGame::scene);
}

bool DemoSplashScene::strToBool(const std::string& text) { return text != "false"; }

void DemoSplashScene::moveLoginScene(float) {}
