/*
 * A game table that notes which hooks and notification codes reach it, so tests can check them in
 * order. Most overrides record the call and then run the base behaviour; the three card callbacks
 * only record. Hooks and codes go into separate lists, so their order relative to each other is
 * not kept.
 */
#include "support/TestGameBoardScene.h"

#include "engine/Create.h"
#include "engine/Scene.h"

TestGameBoardScene* TestGameBoardScene::create(int seats) {
    auto* table = new TestGameBoardScene(seats);
    // The seat count is set in the constructor, before init() runs.
    return engine::finishCreate(table, table->init());
}

engine::Scene* TestGameBoardScene::scene(int seats) {
    engine::Scene* scene = engine::Scene::create();
    // If the table cannot be created, the scene is still returned, without it.
    if (TestGameBoardScene* table = create(seats)) scene->addChild(table);
    return scene;
}

TestGameBoardScene::TestGameBoardScene(int seats) {
    maxPlayers = seats;
    roomController->addNotification(this);
}

TestGameBoardScene::~TestGameBoardScene() {
    // A test may already have cleared the controller, so it is looked up again only if one exists.
    if (NewGameCoreController::hasInstance()) NewGameCoreController::getInstance()->removeNotification(this);
    removeTexture();
}

void TestGameBoardScene::notification(int code, engine::Ref* payload) {
    // Recorded before the base handles it, so a code comes ahead of any that its handling sets
    // off.
    codes_.push_back(code);
    NewGameBoardScene::notification(code, payload);
}

void TestGameBoardScene::callbackCardDelay(engine::Node* /*card*/) { hooks_.push_back("callbackCardDelay"); }
void TestGameBoardScene::callbackCardMove(engine::Node* /*card*/) { hooks_.push_back("callbackCardMove"); }
void TestGameBoardScene::callbackCardRemove(engine::Node* /*card*/) { hooks_.push_back("callbackCardRemove"); }

void TestGameBoardScene::animationSubcard() {
    hooks_.push_back("animationSubcard");
    NewGameBoardScene::animationSubcard();
}

void TestGameBoardScene::eventContinueButton() {
    hooks_.push_back("eventContinueButton");
    NewGameBoardScene::eventContinueButton();
}

void TestGameBoardScene::receiveUpdateUser() {
    hooks_.push_back("receiveUpdateUser");
    NewGameBoardScene::receiveUpdateUser();
}

void TestGameBoardScene::receivePlayerJoinGame() {
    hooks_.push_back("receivePlayerJoinGame");
    NewGameBoardScene::receivePlayerJoinGame();
}

void TestGameBoardScene::clearRecords() {
    hooks_.clear();
    codes_.clear();
}
