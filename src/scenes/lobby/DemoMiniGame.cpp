/*
 * Runs a true-or-false arithmetic quiz as one layer that swaps between a start view, a play view
 * and a game-over view by showing and hiding nodes built once in init. A tap on the start label
 * begins a game; each round draws an equation, remembers in right_ whether it is true, and
 * restarts the countdown on the time bar. A button press is compared with right_: a match scores
 * and opens the next round, while a mismatch or an emptied bar ends the game. The game-over view
 * returns by itself to the start view after a delay.
 */
#include "scenes/lobby/DemoMiniGame.h"

#include "engine/Actions.h"
#include "engine/AudioEngine.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/ProgressTimer.h"
#include "engine/ProgressTo.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "engine/ui/Button.h"
#include "scenes/lobby/Login_res.h"
#include "ui/DialogFrameSupport.h"

namespace {
constexpr const char* kTitleFont = "fonts/Roboto_Title.fnt";
constexpr const char* kExpressionFont = "fonts/Roboto_CoinWin.fnt";
constexpr float kButtonOffsetX = 150.0f;
constexpr float kButtonScale = 2.0f;
constexpr float kExpressionScale = 3.0f;
// Above the labels, which are added at 2 and 3, and the buttons at 0.
constexpr int kTimeBarZ = 101;

std::string scoreText(int score) { return "Score : " + std::to_string(score); }
}  // namespace

using engine::ui::Widget;

// When create yields null the scene is still returned, just without the quiz in it.
engine::Scene* DemoMiniGame::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (DemoMiniGame* quiz = create()) scene->addChild(quiz);
    return scene;
}

DemoMiniGame* DemoMiniGame::create() {
    auto* quiz = new DemoMiniGame();
    return engine::finishCreate(quiz, quiz->init());
}

// The sprite frames are loaded here because init, which runs next, builds the background, buttons
// and time bar by frame name.
DemoMiniGame::DemoMiniGame() {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("Buttons/Buttton.plist");
    TexturePacker::Login_res::addSpriteFramesToCache();
}

// The order matters at the end: listenForStart attaches its listener to startLabel_, so
// createLabels must have run before it.
bool DemoMiniGame::init() {
    if (!engine::Layer::init()) return false;
    createBackground();
    createLabels();
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    trueButton_ = createAnswerButton("V", "button_circle_green.png", "button_circle_green_tap.png",
                                     visible.width / 2.0f - kButtonOffsetX, kTagTrueButton);
    falseButton_ = createAnswerButton("X", "button_circle_red.png", "button_circle_redtap.png",
                                      visible.width / 2.0f + kButtonOffsetX, kTagFalseButton);
    createTimeBar();
    listenForStart();
    return true;
}

void DemoMiniGame::createBackground() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName(TexturePacker::Login_res::bg_login);
    const engine::Size size = background->getContentSize();
    // Width and height are scaled separately, so the picture fills the view without keeping its
    // proportions: 640x480 in a 1280x720 view gets 2.0 and 1.5. The test avoids dividing by zero
    // for an empty frame.
    if (size.width > 0 && size.height > 0)
        background->setScale(visible.width / size.width, visible.height / size.height);
    background->setPosition(visible.width / 2.0f, visible.height / 2.0f);
    addChild(background);
}

void DemoMiniGame::createLabels() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 centre(visible.width / 2.0f, visible.height / 2.0f);

    startLabel_ = engine::Label::createWithBMFont(kTitleFont, "START GAME");
    startLabel_->setColor(engine::Color3B::YELLOW);
    startLabel_->setPosition(centre);
    addChild(startLabel_, 2);

    gameOverLabel_ = engine::Label::createWithBMFont(kTitleFont, "GAME OVER");
    gameOverLabel_->setColor(engine::Color3B::YELLOW);
    gameOverLabel_->setPosition(centre);
    gameOverLabel_->setVisible(false);
    addChild(gameOverLabel_, 2);

    scoreLabel_ = engine::Label::createWithBMFont(kTitleFont, "Score");
    // Anchored at its bottom right corner, so the text grows to the left as the score gains digits
    // and its right edge stays put. The position below is worked out once, from the size of the
    // initial text: in a view 1280 wide, a text of 100x40 puts that corner at (1230, 20).
    scoreLabel_->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
    scoreLabel_->setColor(engine::Color3B::WHITE);
    const engine::Size scoreSize = scoreLabel_->getContentSize();
    scoreLabel_->setPosition(visible.width - scoreSize.width / 2.0f, scoreSize.height / 2.0f);
    scoreLabel_->setVisible(false);
    addChild(scoreLabel_, 2);

    expressionLabel_ = engine::Label::createWithBMFont(kExpressionFont, "");
    expressionLabel_->setScale(kExpressionScale);
    expressionLabel_->setPosition(visible.width / 2.0f,
                                  visible.height * 3.0f / 4.0f - expressionLabel_->getBoundingBox().size.height / 2.0f);
    expressionLabel_->setVisible(false);
    addChild(expressionLabel_, 3, kTagExpression);
}

// Builds one hidden answer button a quarter of the way up the view. The tag is what touchEvent
// later uses to tell the two apart, so each button needs its own. With a view 1280 wide the
// callers' offsets place them at x 490 and 790.
engine::ui::Button* DemoMiniGame::createAnswerButton(const std::string& title, const std::string& normal,
                                                     const std::string& pressed, float x, int tag) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::ui::Button* button = engine::ui::Button::create(normal, pressed, "", Widget::TextureResType::Plist);
    button->setTitleText(title);
    button->setPosition(engine::Vec2(x, visible.height / 4.0f));
    button->setScale9Enabled(true);
    button->setScale(kButtonScale);
    button->setVisible(false);
    button->addTouchEventListener(
        [this](engine::Ref* sender, Widget::TouchEventType type) { touchEvent(sender, type); });
    addChild(button, 0, tag);
    return button;
}

// The bar empties from its right end.
void DemoMiniGame::createTimeBar() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    timeBarBackground_ = engine::Sprite::createWithSpriteFrameName("time_banthan.png");
    timeBarBackground_->setVisible(false);
    timeBarBackground_->setPosition(visible.width / 2.0f,
                                    visible.height - timeBarBackground_->getContentSize().height / 2.0f);
    addChild(timeBarBackground_, kTimeBarZ);

    timeBar_ = engine::ProgressTimer::create(engine::Sprite::createWithSpriteFrameName("time_banthan2.png"));
    timeBar_->setType(engine::ProgressTimer::Type::Bar);
    // The midpoint pins the left edge, and the change rate of 1 by 0 lets only the width follow
    // the percentage.
    timeBar_->setMidpoint(engine::Vec2(0.0f, 0.0f));
    timeBar_->setBarChangeRate(engine::Vec2(1.0f, 0.0f));
    const engine::Size backgroundSize = timeBarBackground_->getContentSize();
    timeBar_->setPosition(backgroundSize.width / 2.0f, backgroundSize.height / 2.0f);
    // As a child of the background, the bar is shown and hidden along with it, so the other
    // methods toggle only timeBarBackground_.
    timeBarBackground_->addChild(timeBar_);
}

// The start label acts when a touch that began on it, while it is shown, ends on it.
void DemoMiniGame::listenForStart() {
    // The label's bounding box is in its parent's coordinates, hence the touch is converted to
    // this layer's space and not to the label's own.
    auto over = [this](engine::Touch* touch) {
        return startLabel_->getBoundingBox().containsPoint(convertToNodeSpace(touch->getLocation()));
    };
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this, over](engine::Touch* touch, engine::Event*) {
        // Returning false while the label is hidden leaves the touch unclaimed, so this listener
        // does not swallow it during play.
        return startLabel_->isVisible() && over(touch);
    };
    listener->onTouchEnded = [this, over](engine::Touch* touch, engine::Event*) {
        if (!startLabel_->isVisible() || !over(touch)) return;
        engine::Log::write("START GAME....");
        startGame();
    };
    engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener, startLabel_);
}

// Resets the score before showing it, then switches from the start view to the play view and opens
// the first round.
void DemoMiniGame::startGame() {
    score_ = 0;
    showScore();
    scoreLabel_->setVisible(true);
    startLabel_->setVisible(false);
    showPlaying(true);
    startNewRound();
}

void DemoMiniGame::showPlaying(bool playing) {
    expressionLabel_->setVisible(playing);
    trueButton_->setVisible(playing);
    falseButton_->setVisible(playing);
}

void DemoMiniGame::showScore() { scoreLabel_->setString(scoreText(score_)); }

// A false equation shows the result moved by 3 to 7 with the same operator, so it is never the
// right one.
void DemoMiniGame::startNewRound() {
    // Decided before the numbers are drawn, so true and false equations are equally likely
    // whatever the operands; answer reads it back.
    right_ = engine::Random::nonNegative() % 2 == 1;
    const int a = getNumberRandom();
    const int b = getNumberRandom();
    const int op = getOperatorRandom();
    const int result = getNumberResult(a, b, op);
    int shown = result;
    if (!right_) {
        const int offset = static_cast<int>(engine::Random::nonNegative() % 5) + 3;
        // For 4 * 5 the result is 20, and an offset of 3 shows 60; for 3 - 11 it is -8, and the
        // same offset shows -11. Multiplying changes the result only because getNumberRandom never
        // gives 0: a product of 0 would stay 0 and make the "false" equation true.
        shown = getNumberResult(result, offset, op);
    }
    expressionLabel_->setString(std::to_string(a) + " " + getOperatorString(op) + " " + std::to_string(b) + " = " +
                                std::to_string(shown));
    // The logged Result is the number on screen, which in a false round is not the true result.
    engine::Log::format("Right : %d,One : %d , Two : %d , Result : %d , Operate : %d", right_ ? 1 : 0, a, b, shown, op);
    startTimer();
}

void DemoMiniGame::startTimer() {
    // Without this the previous round's sequence would keep running and its time-out would end the
    // game in the middle of the new round.
    timeBar_->stopAllActions();
    timeBarBackground_->setVisible(true);
    timeBar_->setPercentage(100.0f);
    // Each round gets the full kRoundSeconds; time left over from a quick answer is not carried
    // on. The callback runs only if the bar reaches 0 before the sequence is stopped.
    timeBar_->runAction(engine::Sequence::create(engine::ProgressTo::create(kRoundSeconds, 0.0f),
                                                 engine::CallFunc::create([this] { callBack_TimeOut(); })));
}

void DemoMiniGame::callBack_TimeOut() {
    engine::Log::write("callback TIME OUT");
    gameOver();
}

void DemoMiniGame::touchEvent(engine::Ref* button, Widget::TouchEventType type) {
    // Acts on release over the button; the press, move and cancel events are ignored.
    if (type != Widget::TouchEventType::Ended) return;
    DialogFrameSupport::playTapSound();
    switch (static_cast<engine::Node*>(button)->getTag()) {
        case kTagTrueButton:
            engine::Log::write("BaseDialog::touchEvent , kTagNewDialog_Button::Yes");
            answer(true);
            break;
        case kTagFalseButton:
            engine::Log::write("BaseDialog::touchEvent , kTagNewDialog_Button::No");
            answer(false);
            break;
        default:
            break;
    }
}

// Pressing the "false" button on a false equation is a right answer too, since both values are
// then false and match.
void DemoMiniGame::answer(bool saysTrue) {
    if (saysTrue == right_) {
        upScore();
        startNewRound();
    } else {
        gameOver();
    }
}

void DemoMiniGame::upScore() {
    ++score_;
    showScore();
}

void DemoMiniGame::gameOver() {
    showPlaying(false);
    // Stops the countdown after a wrong answer, so that its time-out cannot end the same game a
    // second time.
    timeBar_->stopAllActions();
    timeBarBackground_->setVisible(false);
    gameOverLabel_->setVisible(true);
    // Runs on the layer and not on timeBar_, whose actions are stopped above and by startTimer.
    // Until it fires the start label stays hidden, so no new game can begin.
    runAction(engine::Sequence::create(engine::DelayTime::create(kGameOverSeconds),
                                       engine::CallFunc::create([this] { resetGame(); })));
}

void DemoMiniGame::resetGame() {
    score_ = 0;
    right_ = false;
    gameOverLabel_->setVisible(false);
    showPlaying(false);
    scoreLabel_->setVisible(false);
    startLabel_->setVisible(true);
}

// Gives 1 to 11. A drawn 0 becomes 1, which makes 1 twice as likely as any other number (2 in 12).
int DemoMiniGame::getNumberRandom() {
    const int number = static_cast<int>(engine::Random::nonNegative() % 12);
    return number == 0 ? 1 : number;
}

// Gives 0, 1 or 2, the codes that getOperatorString and getNumberResult both switch on; a new
// operator has to be added in all three.
int DemoMiniGame::getOperatorRandom() { return static_cast<int>(engine::Random::nonNegative() % 3); }

std::string DemoMiniGame::getOperatorString(int op) {
    switch (op) {
        case 0:
            return "+";
        case 1:
            return "-";
        case 2:
            return "*";
        default:
            return "";
    }
}

// Serves both for the true result and, with that result as the first operand, for the false one.
// Subtraction may go below zero, and the largest true product is 11 * 11 = 121.
int DemoMiniGame::getNumberResult(int a, int b, int op) {
    switch (op) {
        case 0:
            return a + b;
        case 1:
            return a - b;
        case 2:
            return a * b;
        default:
            return 0;
    }
}
