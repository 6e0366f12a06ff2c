#include "minigames/minipoker/NewMiniPokerScene.h"

#include "engine/Scene.h"

engine::Scene* NewMiniPokerScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (NewMiniPokerScene* screen = create()) scene->addChild(screen);
    return scene;
}

NewMiniPokerScene* NewMiniPokerScene::create() {
    auto* screen = new NewMiniPokerScene();
    if (!screen->init()) {
        screen->release();
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

NewMiniPokerScene::NewMiniPokerScene() { sceneType = kSceneMiniPoker; }
