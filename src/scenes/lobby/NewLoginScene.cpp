#include "scenes/lobby/NewLoginScene.h"

#include "engine/Scene.h"

engine::Scene* NewLoginScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (NewLoginScene* login = create()) scene->addChild(login);
    return scene;
}

NewLoginScene* NewLoginScene::create() {
    auto* login = new NewLoginScene();
    if (!login->init()) {
        login->release();
        return nullptr;
    }
    login->autorelease();
    return login;
}

NewLoginScene::NewLoginScene() { sceneType = kSceneLogin; }
