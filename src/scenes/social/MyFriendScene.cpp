#include "scenes/social/MyFriendScene.h"

#include "engine/Scene.h"

engine::Scene* MyFriendScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (MyFriendScene* screen = create()) scene->addChild(screen);
    return scene;
}

MyFriendScene* MyFriendScene::create() {
    auto* screen = new MyFriendScene();
    if (!screen->init()) {
        screen->release();
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

MyFriendScene::MyFriendScene() { sceneType = kSceneFriend; }
