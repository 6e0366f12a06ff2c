#include "minigames/slotmachine/NewSlotMachineScene.h"

#include "engine/Create.h"
#include "engine/Scene.h"

engine::Scene* NewSlotMachineScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (NewSlotMachineScene* screen = create()) scene->addChild(screen);
    return scene;
}

NewSlotMachineScene* NewSlotMachineScene::create() {
    auto* screen = new NewSlotMachineScene();
    return engine::finishCreate(screen, screen->init());
}

NewSlotMachineScene::NewSlotMachineScene() { sceneType = kSceneSlotMachine; }
