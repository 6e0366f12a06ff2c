#include "scenes/social/NewInfoScene.h"

#include "engine/Scene.h"

engine::Scene* NewInfoScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (NewInfoScene* screen = create()) scene->addChild(screen);
    return scene;
}

NewInfoScene* NewInfoScene::create() {
    auto* screen = new NewInfoScene();
    if (!screen->init()) {
        screen->release();
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

NewInfoScene::NewInfoScene() { sceneType = kSceneInfo; }
