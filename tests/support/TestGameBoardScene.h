#pragma once

#include <string>
#include <vector>

#include "games/NewGameBoardScene.h"

namespace engine {
class Scene;
}  // namespace engine

// A card game's table for tests, as every card game's table is made: it sets its seat count,
// registers with the current room controller, passes every notification to the table base first
// and removes the table textures when it goes. It records the hooks the base calls on it.
class TestGameBoardScene : public NewGameBoardScene {
public:
    static TestGameBoardScene* create(int seats = 4);
    // A new scene holding a new table; a room controller's scene factory.
    static engine::Scene* scene(int seats = 4);
    ~TestGameBoardScene() override;

    void notification(int code, engine::Ref* payload) override;
    void callbackCardDelay(engine::Node* card) override;
    void callbackCardMove(engine::Node* card) override;
    void callbackCardRemove(engine::Node* card) override;
    void animationSubcard() override;
    void eventContinueButton() override;
    void receiveUpdateUser() override;
    void receivePlayerJoinGame() override;

    // The hooks called, by name, and the notification codes received, in order.
    const std::vector<std::string>& hooks() const { return hooks_; }
    const std::vector<int>& codes() const { return codes_; }
    void clearRecords();

    std::string getTypeName() const override { return "TestGameBoardScene"; }

private:
    explicit TestGameBoardScene(int seats);

    std::vector<std::string> hooks_;
    std::vector<int> codes_;
};
