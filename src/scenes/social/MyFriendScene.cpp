#include "scenes/social/MyFriendScene.h"

#include "engine/Create.h"
#include "engine/Scene.h"

engine::Scene* MyFriendScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (MyFriendScene* screen = create()) scene->addChild(screen);
    return scene;
}

MyFriendScene* MyFriendScene::create() {
    auto* screen = new MyFriendScene();
    return engine::finishCreate(screen, screen->init());
}

MyFriendScene::MyFriendScene() { sceneType = kSceneFriend; }
