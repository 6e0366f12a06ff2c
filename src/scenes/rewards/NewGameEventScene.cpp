#include "scenes/rewards/NewGameEventScene.h"

#include "engine/Scene.h"

engine::Scene* NewGameEventScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (NewGameEventScene* screen = create()) scene->addChild(screen);
    return scene;
}

NewGameEventScene* NewGameEventScene::create() {
    auto* screen = new NewGameEventScene();
    if (!screen->init()) {
        screen->release();
        return nullptr;
    }
    screen->autorelease();
    return screen;
}
