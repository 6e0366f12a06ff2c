#include "minigames/slotmachine/NewSlotMachineScene.h"

#include "engine/Scene.h"

engine::Scene* NewSlotMachineScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (NewSlotMachineScene* screen = create()) scene->addChild(screen);
    return scene;
}

NewSlotMachineScene* NewSlotMachineScene::create() {
    auto* screen = new NewSlotMachineScene();
    if (!screen->init()) {
        screen->release();
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

NewSlotMachineScene::NewSlotMachineScene() { sceneType = kSceneSlotMachine; }
