#include "scenes/rewards/NewGameEventScene.h"

#include "engine/Create.h"
#include "engine/Scene.h"

engine::Scene* NewGameEventScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (NewGameEventScene* screen = create()) scene->addChild(screen);
    return scene;
}

NewGameEventScene* NewGameEventScene::create() {
    auto* screen = new NewGameEventScene();
    return engine::finishCreate(screen, screen->init());
}
