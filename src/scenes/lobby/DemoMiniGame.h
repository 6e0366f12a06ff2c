#pragma once

#include <string>

#include "engine/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
class Label;
class ProgressTimer;
class Scene;
class Sprite;
namespace ui {
class Button;
}  // namespace ui
}  // namespace engine

// A stand-alone true-or-false arithmetic quiz: each round shows an equation for at most 3 s; the
// player says whether it is true ("V") or false ("X"). A right answer scores and starts the next
// round; a wrong one or the end of the time bar ends the game, which shows "GAME OVER" for 2 s.
// Only the demo splash screen opens it. Draws come from the engine's random source.
class DemoMiniGame : public engine::Layer {
public:
    static constexpr int kTagExpression = 10;
    static constexpr int kTagTrueButton = 12;
    static constexpr int kTagFalseButton = 13;
    static constexpr float kRoundSeconds = 3.0f;
    static constexpr float kGameOverSeconds = 2.0f;

    static engine::Scene* scene();
    static DemoMiniGame* create();

    bool init() override;

    void startGame();
    void startNewRound();
    void startTimer();
    void callBack_TimeOut();
    void touchEvent(engine::Ref* button, engine::ui::Widget::TouchEventType type);
    void upScore();
    void gameOver();
    void resetGame();

    // 1 to 11, 1 twice as likely as the others.
    static int getNumberRandom();
    // 0 "+", 1 "-", 2 "*".
    static int getOperatorRandom();
    static std::string getOperatorString(int op);
    static int getNumberResult(int a, int b, int op);

    engine::Label* getStartLabel() const { return startLabel_; }
    engine::Label* getGameOverLabel() const { return gameOverLabel_; }
    engine::Label* getExpressionLabel() const { return expressionLabel_; }
    engine::Label* getScoreLabel() const { return scoreLabel_; }
    engine::ui::Button* getTrueButton() const { return trueButton_; }
    engine::ui::Button* getFalseButton() const { return falseButton_; }
    engine::ProgressTimer* getTimeBar() const { return timeBar_; }
    engine::Sprite* getTimeBarBackground() const { return timeBarBackground_; }
    int getScore() const { return score_; }
    bool isRight() const { return right_; }

private:
    DemoMiniGame();

    void createBackground();
    void createLabels();
    engine::ui::Button* createAnswerButton(const std::string& title, const std::string& normal,
                                           const std::string& pressed, float x, int tag);
    void createTimeBar();
    void listenForStart();
    void showPlaying(bool playing);
    void showScore();
    void answer(bool saysTrue);

    engine::Label* startLabel_ = nullptr;
    engine::Label* gameOverLabel_ = nullptr;
    engine::Label* expressionLabel_ = nullptr;
    engine::Label* scoreLabel_ = nullptr;
    engine::ui::Button* trueButton_ = nullptr;
    engine::ui::Button* falseButton_ = nullptr;
    engine::Sprite* timeBarBackground_ = nullptr;
    engine::ProgressTimer* timeBar_ = nullptr;
    int score_ = 0;
    bool right_ = false;
};
