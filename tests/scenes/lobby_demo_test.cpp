/*
 * Tests a demo splash, which lets a configuration answer choose the next screen, and the
 * arithmetic quiz it can lead to. The splash first runs against a local address where its request
 * fails, and the answers under test are then handed straight to its handler. The quiz tests either
 * queue the random draws, so that each equation is known beforehand, or read the equation from its
 * label and work out the answer. Score, time bar and game over are followed by tapping and letting
 * time pass.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/NodeQuery.h"
#include "engine/ProgressTimer.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"
#include "engine/TouchInjector.h"
#include "engine/ui/Button.h"
#include "host/HttpResponse.h"
#include "scenes/LobbyTest.h"
#include "scenes/lobby/DemoMiniGame.h"
#include "scenes/lobby/DemoSplashScene.h"
#include "scenes/lobby/NewSplashScene.h"
#include "support/LogCapture.h"

using engine::TouchInjector;

namespace {

// Has to match the address in the log word for word, because runDemoSplash() waits for the line
// that contains it.
const std::string kConfigurationAddress =
    "http://127.0.0.1:7001/api/cfg?package_name=quenfold&version_code=1.0.9&os=ios";

// The next draws of the engine's random source, as lrand48()-style whole numbers.
void queueDraws(const std::vector<int64_t>& draws) {
    std::vector<double> units;
    // Adding 0.5 puts the value in the middle of the slot that belongs to the whole number. Draw 3
    // becomes 3.5 / 2147483648, and scaling it back and cutting off the fraction gives 3 again,
    // with no risk of rounding down to 2.
    for (int64_t draw : draws) units.push_back((static_cast<double>(draw) + 0.5) / 2147483648.0);
    engine::Random::queueUnitValues(units);
}

class DemoSplashTest : public LobbyTest {
protected:
    // The demo splash runs and its configuration request has come back: nothing listens on the
    // configuration port of 127.0.0.1, so it fails and the screen stays.
    DemoSplashScene* runDemoSplash() {
        // The host has to be in the settings before the scene starts, since the splash sends its
        // request without further input.
        engine::Settings::getInstance()->setString(DemoSplashScene::kConfigurationHostKey, "127.0.0.1");
        engine::Director::getInstance()->runWithScene(DemoSplashScene::scene());
        EXPECT_TRUE(
            stepUntil([this] { return log.anyContains("HttpClient: GET " + kConfigurationAddress + " failed"); }));
        stepper.step(2);
        // Gives null if the splash is no longer the running scene, so callers check the result
        // before using it.
        return engine::NodeQuery::findByType<DemoSplashScene>(engine::Director::getInstance()->getRunningScene());
    }
    // As a member it captures from before the splash starts, so the early request lines are not
    // missed.
    LogCapture log;
};

struct AnswerCase {
    const char* name;
    long status;
    std::string body;
    const char* leadsTo;  // "quiz", "splash" or "" (stays)
};

// GoogleTest finds this function through the type's namespace and prints the case name with it,
// instead of the raw bytes of the struct.
void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }

class DemoSplashAnswerTest : public DemoSplashTest, public ::testing::WithParamInterface<AnswerCase> {};

class QuizTest : public LobbyTest {
protected:
    void SetUp() override {
        // The frames are made before the quiz scene is created, so its pictures are there, with
        // known sizes, when it is built.
        for (const char* name : {"button_circle_green.png", "button_circle_green_tap.png", "button_circle_red.png",
                                 "button_circle_redtap.png"}) {
            frame(name, 60, 60);
        }
        frame("time_banthan.png", 600, 20);
        frame("time_banthan2.png", 590, 14);
        engine::Director::getInstance()->runWithScene(DemoMiniGame::scene());
        quiz = engine::NodeQuery::findByType<DemoMiniGame>(engine::Director::getInstance()->getRunningScene());
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use quiz
        // without checking it.
        ASSERT_NE(quiz, nullptr);
    }
    std::string expression() const { return quiz->getExpressionLabel()->getString(); }
    // True only if all four parts are visible, so a false result proves no more than that one of
    // them is hidden. The test of a wrong answer therefore checks the parts one by one.
    bool playing() const {
        return quiz->getExpressionLabel()->isVisible() && quiz->getTrueButton()->isVisible() &&
               quiz->getFalseButton()->isVisible() && quiz->getTimeBarBackground()->isVisible();
    }
    DemoMiniGame* quiz = nullptr;
};

}  // namespace

TEST_F(DemoSplashTest, AsksTheConfiguredServiceAndStaysWhenNoAnswerComes) {
    DemoSplashScene* splash = runDemoSplash();

    EXPECT_TRUE(log.anyContains("DemoSplashScene::getIpAndPortFromLink LINKSEVER : " + kConfigurationAddress));
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(engine::Director::getInstance()->getSceneChanges().size(), 1u) << "only the first scene ran";
}

TEST_P(DemoSplashAnswerTest, TheAnswerWithoutItsLastByteChoosesTheScreen) {
    const AnswerCase& c = GetParam();
    DemoSplashScene* splash = runDemoSplash();
    ASSERT_NE(splash, nullptr);
    host::HttpResponse response;
    // Success follows from the status, so the case with -1 arrives as a failed request although
    // its body would otherwise lead to the quiz.
    response.succeeded = c.status == 200;
    response.statusCode = c.status;
    response.body = c.body;

    splash->onHttpRequestCompleted(response);
    stepper.step(2);

    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    const std::string leadsTo = c.leadsTo;
    EXPECT_EQ(engine::NodeQuery::findByType<DemoMiniGame>(running) != nullptr, leadsTo == "quiz");
    EXPECT_EQ(engine::NodeQuery::findByType<NewSplashScene>(running) != nullptr, leadsTo == "splash");
    EXPECT_EQ(engine::NodeQuery::findByType<DemoSplashScene>(running) != nullptr, leadsTo.empty());
    if (!leadsTo.empty()) {
        EXPECT_EQ(engine::Director::getInstance()->getSceneChanges().back().transition.kind,
                  engine::SceneTransition::Kind::None);
    }
}

// The last byte is dropped before the comparison: "false" with a line end becomes "false" and
// opens the quiz, while a bare "false" becomes "fals" and goes to the splash. The single "x"
// leaves an empty text and still counts as an answer, but a body that was empty from the start
// changes nothing.
INSTANTIATE_TEST_SUITE_P(Bodies, DemoSplashAnswerTest,
                         ::testing::Values(AnswerCase{"FalseAndALineEnd", 200, "false\n", "quiz"},
                                           AnswerCase{"ExactlyFalseLosesItsE", 200, "false", "splash"},
                                           AnswerCase{"TrueAndALineEnd", 200, "true\n", "splash"},
                                           AnswerCase{"OneByte", 200, "x", "splash"},
                                           AnswerCase{"EmptyBody", 200, "", ""},
                                           AnswerCase{"NoConnection", -1, "false\n", ""}),
                         [](const ::testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

TEST_F(QuizTest, RoundsScoreRightAnswersAndAWrongOneEndsTheGameForTwoSeconds) {
    EXPECT_TRUE(quiz->getStartLabel()->isVisible());
    EXPECT_FALSE(playing());
    // A round draws whether the equation is true, the two operands and the operator, where 1 gives
    // minus and 2 gives times. A false equation takes a fifth draw for how far the shown result is
    // off.
    queueDraws({1, 3, 7, 1});  // true; 3 - 7

    ASSERT_TRUE(TouchInjector::tap(quiz->getStartLabel()));
    EXPECT_EQ(expression(), "3 - 7 = -4");
    EXPECT_TRUE(playing());
    EXPECT_EQ(quiz->getScoreLabel()->getString(), "Score : 0");
    EXPECT_FALSE(quiz->getStartLabel()->isVisible());

    // The draws are queued before the tap, because a right answer makes the next equation at once.
    // The tap itself still answers 3 - 7 = -4, which is true.
    queueDraws({0, 0, 12, 1, 4});  // false; 1 - 1 (0 and 12 both give 1), shown 0 - 7
    TouchInjector::tap(quiz->getTrueButton());
    EXPECT_EQ(quiz->getScore(), 1);
    EXPECT_EQ(expression(), "1 - 1 = -7");

    queueDraws({1, 2, 5, 2});  // true; 2 * 5
    TouchInjector::tap(quiz->getFalseButton());
    EXPECT_EQ(quiz->getScoreLabel()->getString(), "Score : 2");
    EXPECT_EQ(expression(), "2 * 5 = 10");

    TouchInjector::tap(quiz->getFalseButton());  // wrong: it is true
    EXPECT_FALSE(quiz->getExpressionLabel()->isVisible());
    EXPECT_FALSE(quiz->getTrueButton()->isVisible());
    EXPECT_FALSE(quiz->getTimeBarBackground()->isVisible());
    EXPECT_TRUE(quiz->getGameOverLabel()->isVisible());
    // The checks at 1.9 and 2.1 seconds stand on either side of the two seconds that the game over
    // lasts.
    seconds(1.9f);
    EXPECT_TRUE(quiz->getScoreLabel()->isVisible());
    EXPECT_EQ(quiz->getScoreLabel()->getString(), "Score : 2") << "the last score stays during the game over";

    seconds(0.2f);
    EXPECT_FALSE(quiz->getGameOverLabel()->isVisible());
    EXPECT_FALSE(quiz->getScoreLabel()->isVisible());
    EXPECT_TRUE(quiz->getStartLabel()->isVisible());
    EXPECT_EQ(quiz->getScore(), 0);
}

TEST_F(QuizTest, TheBarEmptiesInThreeSecondsAndThenTheGameIsOver) {
    LogCapture log;
    TouchInjector::tap(quiz->getStartLabel());
    seconds(1.5f);
    // Half of the three seconds leaves half of the bar. The tolerance of one percent allows for
    // time moving in whole frames.
    EXPECT_NEAR(quiz->getTimeBar()->getPercentage(), 50.0f, 1.0f);
    EXPECT_TRUE(playing());

    // Brings the total to 3.05 seconds, just past the end of the bar.
    seconds(1.55f);

    EXPECT_TRUE(log.anyContains("callback TIME OUT"));
    EXPECT_FALSE(playing());
    EXPECT_TRUE(quiz->getGameOverLabel()->isVisible());
}

TEST_F(QuizTest, AnsweringEveryRoundRightNeverEndsTheGame) {
    // A fixed seed gives the same 300 equations on every run, so a failure can be repeated.
    engine::Random::seed(20261227);
    TouchInjector::tap(quiz->getStartLabel());
    bool sawNegative = false;
    for (int round = 0; round < 300; ++round) {
        std::istringstream equation(expression());
        int a = 0, b = 0, shown = 0;
        std::string op, equals;
        // The parts of the label are separated by spaces, and a minus sign directly before the
        // result is read as part of the number, as in 3 - 7 = -4.
        equation >> a >> op >> b >> equals >> shown;
        ASSERT_TRUE(a >= 1 && a <= 11 && b >= 1 && b <= 11) << expression();
        const int result = op == "+" ? a + b : op == "-" ? a - b : a * b;
        sawNegative = sawNegative || shown < 0;
        TouchInjector::tap(shown == result ? quiz->getTrueButton() : quiz->getFalseButton());
        ASSERT_EQ(quiz->getScore(), round + 1) << "round " << round << ": " << expression();
        // Half a second for each of 300 rounds adds up to 150 seconds, far more than the three the
        // bar lasts, so the game can go on only if each right answer refills it.
        seconds(0.5f);
    }
    // Makes sure the run really included results below zero, so that reading and judging them was
    // tested too.
    EXPECT_TRUE(sawNegative);
    EXPECT_TRUE(playing());
}
