#include "games/NewBoardListScene.h"

#include "engine/Create.h"
#include "engine/Scene.h"

engine::Scene* NewBoardListScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (NewBoardListScene* list = create()) scene->addChild(list);
    return scene;
}

NewBoardListScene* NewBoardListScene::create() {
    auto* list = new NewBoardListScene();
    return engine::finishCreate(list, list->init());
}
