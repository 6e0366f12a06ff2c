#include "scenes/social/NewRankingScene.h"

#include "engine/Create.h"
#include "engine/Scene.h"

engine::Scene* NewRankingScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (NewRankingScene* screen = create()) scene->addChild(screen);
    return scene;
}

NewRankingScene* NewRankingScene::create() {
    auto* screen = new NewRankingScene();
    return engine::finishCreate(screen, screen->init());
}
