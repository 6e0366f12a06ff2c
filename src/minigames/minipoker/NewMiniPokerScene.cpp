#include "minigames/minipoker/NewMiniPokerScene.h"

#include "engine/Create.h"
#include "engine/Scene.h"

engine::Scene* NewMiniPokerScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (NewMiniPokerScene* screen = create()) scene->addChild(screen);
    return scene;
}

NewMiniPokerScene* NewMiniPokerScene::create() {
    auto* screen = new NewMiniPokerScene();
    return engine::finishCreate(screen, screen->init());
}

NewMiniPokerScene::NewMiniPokerScene() { sceneType = kSceneMiniPoker; }
