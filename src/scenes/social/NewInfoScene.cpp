#include "scenes/social/NewInfoScene.h"

#include "engine/Create.h"
#include "engine/Scene.h"

engine::Scene* NewInfoScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (NewInfoScene* screen = create()) scene->addChild(screen);
    return scene;
}

NewInfoScene* NewInfoScene::create() {
    auto* screen = new NewInfoScene();
    return engine::finishCreate(screen, screen->init());
}

NewInfoScene::NewInfoScene() { sceneType = kSceneInfo; }
