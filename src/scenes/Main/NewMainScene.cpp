#include "scenes/Main/NewMainScene.h"

#include "engine/Scene.h"

engine::Scene* NewMainScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (NewMainScene* main = create()) scene->addChild(main);
    return scene;
}

NewMainScene* NewMainScene::create() {
    auto* main = new NewMainScene();
    if (!main->init()) {
        main->release();
        return nullptr;
    }
    main->autorelease();
    return main;
}
