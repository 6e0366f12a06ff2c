#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "Controller/NewLoginController/NewLoginController.h"
#include "Controller/NewPaymentController/PendingReceipts.h"
#include "DemoServer.h"
#include "Network/SocketAdapter/GlobalService.h"
#include "Network/SocketAdapter/NetworkController.h"
#include "engine/Director.h"
#include "engine/NodeQuery.h"
#include "engine/Random.h"
#include "engine/SceneDump.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"
#include "engine/TouchInjector.h"
#include "engine/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Widget.h"
#include "freemoney.pb.h"
#include "games/NewBoardListScene.h"
#include "host/ChannelParams.h"
#include "host/HostLink.h"
#include "minigame.pb.h"
#include "minigames/minipoker/NewMiniPokerScene.h"
#include "minigames/slotmachine/NewSlotMachineScene.h"
#include "minigames/taixiu/AnimatedCursor.h"
#include "minigames/taixiu/DialogChartTaiXiu.h"
#include "minigames/taixiu/TaiXiuBoard.h"
#include "minigames/taixiu/TaiXiuDialog.h"
#include "minigames/taixiu/TaiXiuHistory.h"
#include "minipoker.pb.h"
#include "payment.pb.h"
#include "scenes/Main/NewMainScene.h"
#include "scenes/Main/PanelMyMoney.h"
#include "scenes/SceneBase.h"
#include "scenes/SessionOwner.h"
#include "scenes/lobby/NewLoginScene.h"
#include "scenes/lobby/NewSplashScene.h"
#include "slotmachine.pb.h"
#include "social/FacebookListener.h"
#include "social/FacebookPlugin.h"
#include "support/AnswerMischief.h"
#include "support/CountingBridge.h"
#include "support/LoopbackClientFixture.h"
#include "support/MoneyRequests.h"
#include "support/RandomPlayScript.h"
#include "support/StatedTotals.h"
#include "tl.pb.h"
#include "ui/BaseDialog.h"
#include "ui/BaseWarningDialog.h"
#include "ui/DialogWaiting.h"
#include "ui/FramedDialog.h"

namespace {

// The default seeds; together they reach every screen the demo server serves (the last three reach
// the slot machine, Cào, the profile and Mini Poker's help, which the two-finger moves took from
// the first seven).
constexpr uint32_t kDefaultSeeds[] = {1, 8, 9, 27, 48, 54, 67, 82, 145, 23};
// The default seeds under the mischief layer, which also reach every kind of screen; seed 7 buys in
// the store.
constexpr uint32_t kDefaultMischiefSeeds[] = {1, 8, 9, 27, 48, 54, 67, 394, 35, 64, 7};
// After the play, the frames the late answers get to land: the latest is 30 s late.
constexpr int kCalmDownFrames = 40 * 60;
// Past the longest wait a screen names (a spinner's, a lock's), every wait has ended.
constexpr int kLongestWaitFrames = 20 * 60;
// The store's sheet is closed with a purchase this many frames after it opened.
constexpr int kStoreSheetFrames = 30;
constexpr int kDefaultSteps = 300;
// The frames a player takes to get back to the lobby at most; past them the player is stuck.
constexpr int kRecoveryRounds = 60;
constexpr int kRecoveryPauseFrames = 60;
constexpr int kLogInFrames = 180;
constexpr int kSplashFrames = 190;
// The game whose icon the lobby check taps.
constexpr int kCheckedGame = 7;
constexpr std::chrono::milliseconds kWireWait{5000};
// 2026-12-28 12:00 UTC, where every run's wall clock starts.
constexpr int64_t kStartMillis = 1798459200000;
constexpr std::chrono::milliseconds kWirePoll{20};

struct RandomPlayCase {
    uint32_t seed = 0;
    // A script to replay instead of the seed's own.
    std::optional<std::string> replay;
    bool mischief = false;
};

std::string caseName(const ::testing::TestParamInfo<RandomPlayCase>& info) {
    return (info.param.replay ? "Replay" : "Seed") + std::to_string(info.param.seed);
}

// DRAVO_RANDOM_MISCHIEF=1 gives the hunt's seeds to the test under the mischief layer.
bool huntsWithMischief() {
    const char* mischief = std::getenv("DRAVO_RANDOM_MISCHIEF");
    return mischief != nullptr && std::string(mischief) == "1";
}

int stepsPerSeed() {
    const char* steps = std::getenv("DRAVO_RANDOM_STEPS");
    return steps != nullptr && std::atoi(steps) > 0 ? std::atoi(steps) : kDefaultSteps;
}

// DRAVO_RANDOM_REPLAY="SEED:SCRIPT" replays one script; DRAVO_RANDOM_SEEDS="N" plays seeds 1 to N
// and "A,B,C" those seeds; otherwise the default seeds.
std::vector<RandomPlayCase> casesToPlay(bool mischief) {
    const bool hunted = mischief == huntsWithMischief();
    if (const char* replay = std::getenv("DRAVO_RANDOM_REPLAY"); replay != nullptr && hunted) {
        const std::string text = replay;
        const size_t colon = text.find(':');
        if (colon != std::string::npos) {
            return {{static_cast<uint32_t>(std::strtoul(text.c_str(), nullptr, 10)), text.substr(colon + 1), mischief}};
        }
    }
    std::vector<RandomPlayCase> cases;
    if (const char* seeds = std::getenv("DRAVO_RANDOM_SEEDS"); seeds != nullptr && hunted) {
        const std::string text = seeds;
        if (text.find(',') == std::string::npos) {
            for (uint32_t seed = 1; seed <= std::strtoul(seeds, nullptr, 10); ++seed)
                cases.push_back({seed, std::nullopt, mischief});
        } else {
            std::istringstream list(text);
            for (std::string seed; std::getline(list, seed, ',');) {
                cases.push_back(
                    {static_cast<uint32_t>(std::strtoul(seed.c_str(), nullptr, 10)), std::nullopt, mischief});
            }
        }
    }
    if (cases.empty()) {
        for (uint32_t seed :
             mischief ? std::vector<uint32_t>(std::begin(kDefaultMischiefSeeds), std::end(kDefaultMischiefSeeds))
                      : std::vector<uint32_t>(std::begin(kDefaultSeeds), std::end(kDefaultSeeds))) {
            cases.push_back({seed, std::nullopt, mischief});
        }
    }
    return cases;
}

bool isShown(const engine::Node* node) {
    for (; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

// The part of the world the player sees.
engine::Rect visibleArea() {
    const engine::Director* director = engine::Director::getInstance();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const engine::Size size = director->getVisibleSize();
    return engine::Rect(origin.x, origin.y, size.width, size.height);
}

bool onScreen(const engine::Vec2& point) { return visibleArea().containsPoint(point); }

// Where a finger would press a control, and whether the control is a button rather than a panel
// that takes the touches of a whole area.
struct Control {
    engine::Vec2 centre;
    bool button;
};

// The controls a finger could press now, in drawing order.
std::vector<Control> controlsUnder(engine::Node* root) {
    std::vector<Control> controls;
    if (root == nullptr) return controls;
    for (engine::Node* node : engine::NodeQuery::collectAll(root)) {
        auto* widget = dynamic_cast<engine::ui::Widget*>(node);
        if (widget == nullptr || !widget->isTouchEnabled() || !widget->isEnabled() || !isShown(widget)) continue;
        const engine::Vec2 centre = engine::TouchInjector::worldCentre(widget);
        const engine::Vec2 corner = widget->convertToWorldSpace(engine::Vec2(0, 0));
        const engine::Rect area = visibleArea();
        const bool button =
            std::abs(centre.x - corner.x) * 4 < area.size.width && std::abs(centre.y - corner.y) * 4 < area.size.height;
        if (onScreen(centre)) controls.push_back({centre, button});
    }
    return controls;
}

std::vector<engine::Vec2> buttonsUnder(engine::Node* root) {
    std::vector<engine::Vec2> buttons;
    for (const Control& control : controlsUnder(root)) {
        if (control.button) buttons.push_back(control.centre);
    }
    return buttons;
}

// A dialog, or the Tài Xỉu window that floats over every screen.
// The Tài Xỉu history is a modal panel over the window: while it is up only its own close acts.
bool isDialog(engine::Node* node) {
    return dynamic_cast<FramedDialog*>(node) != nullptr || dynamic_cast<BaseDialog*>(node) != nullptr ||
           dynamic_cast<BaseWarningDialog*>(node) != nullptr || dynamic_cast<TaiXiuDialog*>(node) != nullptr ||
           dynamic_cast<TaiXiuHistory*>(node) != nullptr;
}

// The dialog drawn last of those shown with a control to press, or null.
engine::Node* topDialog(engine::Node* root) {
    engine::Node* top = nullptr;
    for (engine::Node* node : engine::NodeQuery::collectAll(root)) {
        if (node != root && isDialog(node) && isShown(node) && !buttonsUnder(node).empty()) top = node;
    }
    return top;
}

// The button nearest a top corner of the screen, where screens keep their back and close buttons.
std::optional<engine::Vec2> topCornerButton(engine::Node* root, bool left) {
    std::optional<engine::Vec2> nearest;
    const engine::Rect area = visibleArea();
    const auto distance = [&area, left](const engine::Vec2& point) {
        return (left ? point.x - area.getMinX() : area.getMaxX() - point.x) + (area.getMaxY() - point.y);
    };
    for (const engine::Vec2& centre : buttonsUnder(root)) {
        if (!nearest || distance(centre) < distance(*nearest)) nearest = centre;
    }
    return nearest;
}

// The client's pieces against the demo server, every input a player's and every wait on engine
// time; after each frame the test waits until the server has answered every request sent and the
// host has handed over every answer, so a run depends on its script alone.
class RandomPlayTest : public LoopbackClientFixture, public ::testing::WithParamInterface<RandomPlayCase> {
protected:
    RandomPlayTest() : bridge_(*desktop) {
        host::HostLink::setBridge(&bridge_);
        engine::Settings::getInstance()->setString(NewSplashScene::kGameServerHostKey, "127.0.0.1");
    }
    ~RandomPlayTest() override { host::HostLink::setBridge(desktop.get()); }

    void SetUp() override {
        if (GetParam().mischief) {
            mischief_ = std::make_unique<AnswerMischief>(
                GetParam().seed,
                AnswerMischief::Wire{[this](const DravoMessage& envelope, size_t connection, bool repeat) {
                                         return demo_.write(envelope, connection, repeat);
                                     },
                                     [this] { demo_.dropClient(); }, [this] { return demo_.currentConnection(); }});
            demo_.routeAnswersThrough(
                [mischief = mischief_.get()](const DravoMessage& request, const Replies& answers) {
                    mischief->route(request, answers);
                });
        }
        ASSERT_TRUE(demo_.start());
        engine::Random::seed(GetParam().seed);
        engine::WallClock::set(kStartMillis);
        ASSERT_TRUE(launch());
        GlobalService::setPort(demo_.port());
        runFrames(kSplashFrames);
    }

    void TearDown() override {
        std::cout << "random play " << (GetParam().mischief ? "with mischief " : "") << caseName({GetParam(), 0})
                  << ": " << screensReached() << "; " << waitsRunOut_ << " waits for the wire ran out" << std::endl;
        if (mischief_) std::cout << mischief_->summary() << std::endl;
        if (HasFailure()) {
            std::cout << "replay with " << (GetParam().mischief ? "DRAVO_RANDOM_MISCHIEF=1 " : "")
                      << "DRAVO_RANDOM_REPLAY='" << GetParam().seed << ':' << script_.toText() << "'" << std::endl;
        }
        demo_.routeAnswersThrough(nullptr);
    }

    RandomPlayScript script() const {
        if (GetParam().replay) {
            std::optional<RandomPlayScript> replay = RandomPlayScript::parse(*GetParam().replay);
            EXPECT_TRUE(replay) << "DRAVO_RANDOM_REPLAY holds no script";
            return replay.value_or(RandomPlayScript());
        }
        const engine::Rect area = visibleArea();
        return RandomPlayScript::fromSeed(GetParam().seed, stepsPerSeed(), static_cast<int>(area.getMaxX()),
                                          static_cast<int>(area.getMaxY()));
    }

    void play(const RandomPlayScript& script) {
        script_ = script;
        for (size_t i = 0; i < script.steps().size() && running() != nullptr; ++i) {
            const RandomPlayScript::Step& step = script.steps()[i];
            const size_t before = demo_.traffic().requests;
            const size_t storeBefore = bridge_.storePurchasesAsked();
            trace("step " + std::to_string(i) + ": " + RandomPlayScript::describe(step));
            const bool touch = act(step);
            if (touch) expectOneMoneyRequestEach(before, storeBefore, i, step);
        }
    }

    // The mischief stops and every answer it holds lands.
    void calmDown() {
        if (!mischief_) return;
        mischief_->calmDown();
        for (int frame = 0; frame < kCalmDownFrames && mischief_->holdsAny(); frame += kRecoveryPauseFrames) {
            runFrames(kRecoveryPauseFrames);
        }
        EXPECT_FALSE(mischief_->holdsAny()) << "answers still held after the calm-down";
    }

    // Back to the lobby as a player would get there; there the checks run, then a game icon must
    // still send its request. True when it did.
    bool expectAWayOnFromTheLobby(const std::function<void()>& atTheLobby) {
        atTheLobby_ = atTheLobby;
        std::map<std::string, int> tried;
        for (int round = 0; round < kRecoveryRounds; ++round) {
            if (tapCheckedGameFromTheLobby()) return true;
            ++tried[recoverOnce(round)];
        }
        engine::Node* dialog = topDialog(running());
        std::string covering;
        if (dialog != nullptr) {
            const engine::Vec2 close = *topCornerButton(dialog, false);
            for (engine::Node* node : engine::NodeQuery::collectAll(running())) {
                auto* widget = dynamic_cast<engine::ui::Widget*>(node);
                if (widget != nullptr && widget->isTouchEnabled() && isShown(widget) && widget->hitTest(close)) {
                    covering += (covering.empty() ? "" : ", ") + widget->getTypeName();
                }
            }
        }
        std::ostringstream ways;
        for (const auto& [way, times] : tried) ways << (ways.tellp() > 0 ? ", " : "") << way << " x" << times;
        auto* lobby = screen<NewMainScene>();
        const bool noGames = lobby != nullptr && lobby->getPageView()->getPages().empty();
        ADD_FAILURE() << "after " << kRecoveryRounds << " rounds the player is on " << screenName()
                      << (noGames ? ", which lists no game," : "") << " and cannot start a game from the lobby ("
                      << (NetworkController::sharedNetworkController()->isConnected() ? "connected" : "not connected")
                      << ", " << (dialog != nullptr ? typeid(*dialog).name() : std::string("no dialog"))
                      << " on top; under its close, in drawing order: " << covering << "); ways tried: " << ways.str()
                      << "\n"
                      << engine::SceneDump::dump(running());
        return false;
    }

    // Each money type's balance, on the player's record and on the lobby's panel, is the last total
    // the server stated for it, unless the slot machine, which states none, has played since.
    void expectTheLastStatedBalances() {
        std::map<MoneyType, int64_t> stated;
        std::map<MoneyType, bool> playedSince;
        for (const DemoServer::Written& written : demo_.written()) {
            if (written.repeat) continue;
            for (const auto& [type, total] : totalsStatedFor(written.envelope, kDemoUserId)) {
                stated[type] = total;
                playedSince[type] = false;
            }
            if (written.envelope.has_slotmachinemsg() && written.envelope.slotmachinemsg().command() != SLM_GET_DATA &&
                written.envelope.slotmachinemsg().command() != SLM_UPDATE_JACKPOT &&
                written.envelope.slotmachinemsg().command() != SLM_HISTORY) {
                playedSince[FREE_MONEY] = playedSince[PAID_MONEY] = true;
            }
        }
        auto* lobby = screen<NewMainScene>();
        for (int frame = 0; frame < kRecoveryPauseFrames && lobby != nullptr; ++frame) {
            const bool counting = (lobby->getGoldPanel() != nullptr && lobby->getGoldPanel()->isCounting()) ||
                                  (lobby->getChipPanel() != nullptr && lobby->getChipPanel()->isCounting());
            if (!counting) break;
            runFrames(1);
        }
        for (const auto& [type, total] : stated) {
            if (playedSince[type]) {
                std::cout << "random play: money type " << type << " not checked: the slot machine played since the "
                          << "last total stated" << std::endl;
                continue;
            }
            trace("money type " + std::to_string(type) + ": the record holds " +
                  std::to_string(NewLoginController::getInstance()->getUserMoney(type)) + ", the server stated " +
                  std::to_string(total));
            EXPECT_EQ(NewLoginController::getInstance()->getUserMoney(type), total)
                << "the player's record of money type " << type << " is not the last total the server stated";
            PanelMyMoney* panel = lobby == nullptr     ? nullptr
                                  : type == FREE_MONEY ? lobby->getGoldPanel()
                                                       : lobby->getChipPanel();
            if (panel != nullptr && panel->getMoneyType() == type) {
                EXPECT_EQ(panel->getMoney(), total)
                    << "the lobby's panel of money type " << type << " is not the last total the server stated";
            }
        }
    }

    // Every receipt the store handed over went to the server, and once every verdict has come none
    // is kept.
    void expectEveryReceiptVerified() {
        size_t verifications = 0;
        std::map<std::string, int> sent;
        for (const DravoMessage& request : demo_.requests()) {
            if (!request.has_paymentmsg() || request.paymentmsg().command() != VERIFY_PURCHASED) continue;
            ++verifications;
            ++sent[request.paymentmsg().verifypurchaserequest().code()];
        }
        size_t verdicts = 0;
        for (const DemoServer::Written& written : demo_.written()) {
            if (!written.repeat && written.envelope.has_paymentmsg() &&
                written.envelope.paymentmsg().command() == VERIFY_PURCHASED) {
                ++verdicts;
            }
        }
        for (const std::string& receipt : receiptsHanded_) {
            EXPECT_GT(sent[receipt], 0) << "the store's receipt " << receipt << " was never verified";
            if (verdicts >= verifications) {
                EXPECT_FALSE(PendingReceipts::find(receipt))
                    << "the receipt " << receipt << " is kept after its verdict";
            }
        }
    }

    void checkMoney() {
        expectTheLastStatedBalances();
        expectEveryReceiptVerified();
    }

    // Past the longest wait any screen names, no spinner still turns.
    void expectEveryWaitEnded() {
        runFrames(kLongestWaitFrames);
        for (DialogWaiting* spinner : engine::NodeQuery::findAllByType<DialogWaiting>(running())) {
            EXPECT_FALSE(isShown(spinner) && spinner->isWaiting())
                << "a spinner on " << screenName() << " still waits past every time-out";
        }
    }

private:
    // True when the step was a touch, whose requests are checked.
    bool act(const RandomPlayScript::Step& step) {
        switch (step.kind) {
            case RandomPlayScript::Kind::TapControl: {
                const std::vector<Control> controls = controlsUnder(running());
                if (controls.empty()) {
                    runFrames(1);
                    return false;
                }
                tapAt(controls[static_cast<size_t>(step.a) % controls.size()].centre);
                return true;
            }
            case RandomPlayScript::Kind::TapPoint:
                tapAt(engine::Vec2(static_cast<float>(step.a), static_cast<float>(step.b)));
                return true;
            case RandomPlayScript::Kind::Drag:
                drag(engine::Vec2(static_cast<float>(step.a), static_cast<float>(step.b)),
                     engine::Vec2(static_cast<float>(step.c), static_cast<float>(step.d)));
                return true;
            case RandomPlayScript::Kind::Back:
                // On the log-in screen the back key quits the application, which would end the run.
                if (screen<NewLoginScene>() == nullptr) engine::TouchInjector::backKey();
                runFrames(1);
                return true;
            case RandomPlayScript::Kind::Wait:
                runFrames(step.a);
                return false;
            case RandomPlayScript::Kind::Drop:
                dropConnection();
                return false;
            case RandomPlayScript::Kind::Background:
                sendAway(step.a);
                return false;
            case RandomPlayScript::Kind::TwoTaps:
                return tapTwoAtOnce(step.a, step.b);
            case RandomPlayScript::Kind::TapAndBack:
                return tapAndBack(step.a, step.b == 1);
            case RandomPlayScript::Kind::DoubleBack:
                if (screen<NewLoginScene>() == nullptr) {
                    engine::TouchInjector::backKey();
                    engine::TouchInjector::backKey();
                }
                runFrames(1);
                return true;
            case RandomPlayScript::Kind::TapInChange:
                return tapDuringTheChange(step.a, step.b);
            case RandomPlayScript::Kind::DragAcross:
                return dragAcross(step.a, step.b);
            case RandomPlayScript::Kind::Type:
                typeInto(step.a, RandomPlayScript::typedText(step.b));
                return true;
            case RandomPlayScript::Kind::TapAndAway:
                return tapAndAway(step.a, step.b);
        }
        return false;
    }

    std::optional<engine::Vec2> controlAt(int pick) {
        const std::vector<Control> controls = controlsUnder(running());
        if (controls.empty()) return std::nullopt;
        return controls[static_cast<size_t>(pick) % controls.size()].centre;
    }

    void sendAway(int frames) {
        app.onEnterBackground();
        runFrames(frames);
        app.onEnterForeground();
        runFrames(1);
    }

    // Two fingers down in one frame and up in the next.
    bool tapTwoAtOnce(int first, int second) {
        const std::optional<engine::Vec2> one = controlAt(first);
        const std::optional<engine::Vec2> other = controlAt(second);
        if (!one || !other) {
            runFrames(1);
            return false;
        }
        engine::TouchInjector::touchDown(*one, 0);
        engine::TouchInjector::touchDown(*other, 1);
        runFrames(1);
        engine::TouchInjector::touchUp(*one, 0);
        engine::TouchInjector::touchUp(*other, 1);
        runFrames(1);
        return true;
    }

    bool tapAndBack(int pick, bool keyFirst) {
        const std::optional<engine::Vec2> control = controlAt(pick);
        const bool mayBack = screen<NewLoginScene>() == nullptr;
        if (keyFirst && mayBack) engine::TouchInjector::backKey();
        if (control) {
            engine::TouchInjector::touchDown(*control);
            engine::TouchInjector::touchUp(*control);
        }
        if (!keyFirst && mayBack) engine::TouchInjector::backKey();
        runFrames(1);
        return true;
    }

    // The change a tap starts slides or fades for a few frames at most.
    bool tapDuringTheChange(int first, int second) {
        constexpr int kFramesForTheChangeToStart = 30;
        const std::optional<engine::Vec2> control = controlAt(first);
        if (!control) {
            runFrames(1);
            return false;
        }
        tapAt(*control);
        for (int frame = 0; frame < kFramesForTheChangeToStart; ++frame) {
            if (engine::Director::getInstance()->isInTransition()) {
                if (const std::optional<engine::Vec2> during = controlAt(second)) {
                    trace("a tap during the screen change");
                    tapAt(*during);
                }
                return true;
            }
            runFrames(1);
        }
        return true;
    }

    bool dragAcross(int from, int onto) {
        const std::vector<engine::Vec2> buttons = buttonsUnder(running());
        if (buttons.empty()) {
            runFrames(1);
            return false;
        }
        drag(buttons[static_cast<size_t>(from) % buttons.size()], buttons[static_cast<size_t>(onto) % buttons.size()]);
        return true;
    }

    void typeInto(int pick, const std::string& text) {
        std::vector<engine::ui::EditBox*> boxes;
        for (engine::ui::EditBox* box : engine::NodeQuery::findAllByType<engine::ui::EditBox>(running())) {
            if (isShown(box) && onScreen(engine::TouchInjector::worldCentre(box))) boxes.push_back(box);
        }
        if (boxes.empty()) {
            runFrames(1);
            return;
        }
        engine::ui::EditBox* box = boxes[static_cast<size_t>(pick) % boxes.size()];
        tapAt(engine::TouchInjector::worldCentre(box));
        if (engine::ui::EditBox::getEditingBox() != box) return;
        box->typeText(text);
        box->pressReturn();
        runFrames(1);
    }

    bool tapAndAway(int pick, int frames) {
        const std::optional<engine::Vec2> control = controlAt(pick);
        if (!control) {
            runFrames(1);
            return false;
        }
        const size_t before = demo_.traffic().requests;
        tapAt(*control);
        const std::vector<DravoMessage> requests = demo_.requests();
        for (size_t k = before; k < requests.size(); ++k) {
            if (spendsMoney(requests[k])) {
                trace("away just after a spending tap");
                sendAway(frames);
                break;
            }
        }
        return true;
    }

    void tapAt(const engine::Vec2& point) {
        trace("tap at (" + std::to_string(static_cast<int>(point.x)) + ", " +
              std::to_string(static_cast<int>(point.y)) + ")");
        engine::TouchInjector::touchDown(point);
        runFrames(1);
        engine::TouchInjector::touchUp(point);
        runFrames(1);
    }

    void drag(const engine::Vec2& from, const engine::Vec2& to) {
        constexpr int kMoves = 4;
        engine::TouchInjector::touchDown(from);
        runFrames(1);
        for (int move = 1; move <= kMoves; ++move) {
            engine::TouchInjector::touchMove(from + (to - from) * (static_cast<float>(move) / kMoves));
            runFrames(1);
        }
        engine::TouchInjector::touchUp(to);
        runFrames(1);
    }

    void dropConnection() {
        if (!desktop->isConnected()) {
            runFrames(1);
            return;
        }
        // The host may report a connection before the server's thread has taken it: a drop then
        // would find no client to close.
        demo_.awaitClient(kWireWait);
        const size_t lost = forwarder->count(ForwardingEntryPoints::Kind::Disconnected);
        demo_.dropClient();
        EXPECT_TRUE(forwarder->waitFor(ForwardingEntryPoints::Kind::Disconnected, lost + 1, kWireWait));
        runFrames(1);
    }

    void expectOneMoneyRequestEach(size_t from, size_t storeFrom, size_t stepIndex,
                                   const RandomPlayScript::Step& step) {
        const std::vector<DravoMessage> requests = demo_.requests();
        std::map<std::string, int> sent;
        for (size_t k = from; k < requests.size(); ++k) {
            if (const char* money = moneyRequestName(requests[k])) ++sent[money];
        }
        if (bridge_.storePurchasesAsked() > storeFrom) {
            sent["store purchase"] = static_cast<int>(bridge_.storePurchasesAsked() - storeFrom);
        }
        const bool twoPresses =
            step.kind == RandomPlayScript::Kind::TwoTaps || step.kind == RandomPlayScript::Kind::TapInChange;
        for (const auto& [money, count] : sent) {
            EXPECT_LE(count, twoPresses ? 2 : 1) << "step " << stepIndex << " (" << RandomPlayScript::describe(step)
                                                 << ") on " << screenName() << " sent " << count << " of " << money;
        }
    }

    bool tapCheckedGameFromTheLobby() {
        auto* lobby = screen<NewMainScene>();
        if (lobby == nullptr) return false;
        if (!NetworkController::sharedNetworkController()->isConnected()) return false;
        if (lobby->getPageView()->getPages().empty()) return false;
        engine::Node* icon = lobby->getPageView()->getPages().front()->getChildByTag(kCheckedGame);
        if (icon == nullptr || !isShown(icon)) return false;
        const engine::Vec2 centre = engine::TouchInjector::worldCentre(icon);
        if (!onScreen(centre)) {
            trace("recovery: swiping back to the first page of games");
            const engine::Rect area = visibleArea();
            drag(engine::Vec2(area.getMinX() + area.size.width / 4, centre.y),
                 engine::Vec2(area.getMaxX() - area.size.width / 4, centre.y));
            runFrames(kRecoveryPauseFrames);
            return false;
        }
        if (atTheLobby_) {
            atTheLobby_();
            atTheLobby_ = nullptr;
        }
        const size_t before = demo_.traffic().requests;
        tapAt(centre);
        runFrames(kRecoveryPauseFrames);
        const std::vector<DravoMessage> requests = demo_.requests();
        for (size_t k = before; k < requests.size(); ++k) {
            trace("after the icon: " + requests[k].ShortDebugString());
            if (requests[k].has_tlmsg() && requests[k].tlmsg().has_commonmsg() &&
                requests[k].tlmsg().commonmsg().command() == GET_LIST_ROOM) {
                return true;
            }
        }
        return false;
    }

    // The ways a player knows back to the lobby, for what is on the screen now, each as a name and
    // what it does; none that does not apply.
    struct WayBack {
        std::string name;
        std::function<void()> take;
    };
    std::vector<WayBack> waysBack(int round) {
        std::vector<WayBack> ways;
        const auto tapWay = [this, &ways](const std::string& name, engine::Node* node) {
            if (node == nullptr || !isShown(node) || !onScreen(engine::TouchInjector::worldCentre(node))) return;
            const engine::Vec2 centre = engine::TouchInjector::worldCentre(node);
            ways.push_back({name, [this, centre] { tapAt(centre); }});
        };
        if (screen<NewLoginScene>() != nullptr) {
            ways.push_back({"the guest log-in", [this] { tapGuestButton(); }});
        }
        for (TaiXiuHistory* history : engine::NodeQuery::findAllByType<TaiXiuHistory>(running())) {
            tapWay("the Tài Xỉu history's cross", history->getChildByTag(TaiXiuHistory::kTagCloseButton));
        }
        for (DialogChartTaiXiu* chart : engine::NodeQuery::findAllByType<DialogChartTaiXiu>(running())) {
            if (isShown(chart) && topCornerButton(chart, false)) {
                const engine::Vec2 cross = *topCornerButton(chart, false);
                ways.push_back({"the Tài Xỉu chart's cross", [this, cross] { tapAt(cross); }});
            }
        }
        for (TaiXiuBoard* board : engine::NodeQuery::findAllByType<TaiXiuBoard>(running())) {
            tapWay("the Tài Xỉu window's red cross", engine::NodeQuery::findByTag(board, TaiXiuBoard::kTagCloseButton));
        }
        if (screen<NewSlotMachineScene>() != nullptr || screen<NewMiniPokerScene>() != nullptr) {
            for (engine::ui::Button* button : engine::NodeQuery::findAllByType<engine::ui::Button>(running())) {
                if (button->getTitleText() == "DỪNG" ||
                    button->getShownPictureName().find("stop") != std::string::npos) {
                    tapWay("STOP under auto spin", button);
                }
            }
        }
        if (engine::Node* dialog = topDialog(running())) {
            const std::vector<engine::Vec2> buttons = buttonsUnder(dialog);
            const engine::Vec2 close = *topCornerButton(dialog, false);
            ways.push_back({"the dialog's close", [this, close] { tapAt(close); }});
            const engine::Vec2 other = buttons[static_cast<size_t>(round) % buttons.size()];
            ways.push_back({"a button of the dialog", [this, other] { tapAt(other); }});
        }
        if (auto* rooms = screen<NewBoardListScene>()) tapWay("the room list's back button", rooms->getBtnBack());
        for (AnimatedCursor* floating : engine::NodeQuery::findAllByType<AnimatedCursor>(running())) {
            engine::Node* icon = floating->getChildByTag(AnimatedCursor::kTagIcon);
            if (icon == nullptr || !isShown(icon)) continue;
            const engine::Vec2 from = engine::TouchInjector::worldCentre(icon);
            const engine::Rect area = visibleArea();
            // Off whatever it covers: to the middle of the screen's lower or upper edge.
            const engine::Vec2 to(area.getMidX(), round % 2 == 0 ? area.getMinY() + area.size.height / 8
                                                                 : area.getMaxY() - area.size.height / 8);
            ways.push_back({"the floating Tài Xỉu button dragged away", [this, from, to] { drag(from, to); }});
        }
        if (const std::optional<engine::Vec2> back = topCornerButton(running(), round / 2 % 2 == 0)) {
            const engine::Vec2 corner = *back;
            ways.push_back({"the screen's back or close button", [this, corner] { tapAt(corner); }});
        }
        if (screen<NewLoginScene>() == nullptr) {
            ways.push_back({"the back key", [] { engine::TouchInjector::backKey(); }});
        }
        return ways;
    }

    // One way back, in turn among those that apply; returns its name.
    std::string recoverOnce(int round) {
        const std::vector<WayBack> ways = waysBack(round);
        if (ways.empty()) {
            runFrames(kRecoveryPauseFrames);
            return "waiting";
        }
        const WayBack& way = ways[static_cast<size_t>(round) % ways.size()];
        trace("recovery: " + way.name);
        way.take();
        runFrames(kRecoveryPauseFrames);
        return way.name;
    }

    void tapGuestButton() {
        engine::Node* guest = screen<NewLoginScene>()->getBackground()->getChildByTag(NewLoginScene::kTagButtonGuest);
        if (guest == nullptr) return;
        tapAt(engine::TouchInjector::worldCentre(guest));
        runFrames(kLogInFrames);
    }

    // DRAVO_RANDOM_TRACE=1 prints every step and the screen it starts on.
    void trace(const std::string& line) const {
        static const bool tracing = std::getenv("DRAVO_RANDOM_TRACE") != nullptr;
        if (tracing) std::cout << "random play [" << screenName() << "] " << line << std::endl;
    }

    // The Facebook sheet the client opens is closed by the player at once: its log-in is cancelled.
    void closeFacebookSheets() {
        social::FacebookPlugin& facebook = social::FacebookPlugin::shared();
        const size_t asked = facebook.callsNamed("login").size();
        for (; facebookLogInsAnswered_ < asked; ++facebookLogInsAnswered_) {
            facebook.notify([](social::FacebookListener& listener) { listener.onLogin(false, "cancelled"); });
        }
    }

    void runFrames(int count) {
        for (int i = 0; i < count; ++i) {
            // A touch or a key between two frames may have sent a request: its answer is in before
            // the frame that delivers it, whatever the machine's speed.
            settleTheWire();
            if (mischief_) mischief_->atFrame(static_cast<long>(frames.framesRun()) + 1);
            settleTheWire();
            frames.step();
            // The wall clock keeps engine time too, so how long the application was away is the
            // script's, not the machine's.
            engine::WallClock::set(kStartMillis + frames.framesRun() * 1000 / 60);
            closeFacebookSheets();
            handOverStorePurchases();
            settleTheWire();
            ++framesOn_[screenName()];
            if (framesOn_[screenName()] == 1) reached_.push_back(screenName());
        }
    }

    // The store's sheet, once opened, is closed with a purchase: its receipt, one of its own, is
    // handed to the client a little later.
    void handOverStorePurchases() {
        for (; storeSheetsSeen_ < bridge_.storePurchasesAsked(); ++storeSheetsSeen_) {
            receiptsDue_.push_back(static_cast<long>(frames.framesRun()) + kStoreSheetFrames);
        }
        while (!receiptsDue_.empty() && receiptsDue_.front() <= static_cast<long>(frames.framesRun())) {
            receiptsDue_.erase(receiptsDue_.begin());
            const std::string receipt =
                "receipt-" + std::to_string(GetParam().seed) + "-" + std::to_string(receiptsHanded_.size() + 1);
            receiptsHanded_.push_back(receipt);
            trace("the store hands over " + receipt);
            host::HostLink::receiveChannelMessage("receivetransaction",
                                                  host::ChannelParams().add(SessionOwner::kReceiptKey, receipt));
        }
    }

    // A connection the mischief dropped is seen lost by the client before the next frame, as a
    // dropped connection of the script's is.
    void awaitMischiefDrops() {
        if (!mischief_ || mischief_->drops() == mischiefDropsSeen_) return;
        mischiefDropsSeen_ = mischief_->drops();
        for (auto waited = std::chrono::milliseconds(0); desktop->isConnected() && waited < kWireWait;
             waited += kWirePoll) {
            forwarder->waitFor(ForwardingEntryPoints::Kind::Disconnected,
                               forwarder->count(ForwardingEntryPoints::Kind::Disconnected) + 1, kWirePoll);
        }
    }

    // Waits until every connection asked for has its outcome, every request sent has been read and
    // answered, and every answer written has been handed to the client or lost with its connection.
    // What a wait finds missing for good (a connection replaced before it opened, bytes lost with
    // a connection) is counted as gone, so it is not waited for again.
    void settleTheWire() {
        awaitMischiefDrops();
        const auto outcomes = [this] {
            return forwarder->count(ForwardingEntryPoints::Kind::Connected) +
                   forwarder->count(ForwardingEntryPoints::Kind::ConnectionFailed) + unreportedConnects_;
        };
        const size_t asked = bridge_.connectsAsked();
        for (auto waited = std::chrono::milliseconds(0); outcomes() < asked && waited < kWireWait;
             waited += kWirePoll) {
            forwarder->waitFor(ForwardingEntryPoints::Kind::Connected,
                               forwarder->count(ForwardingEntryPoints::Kind::Connected) + 1, kWirePoll);
        }
        if (outcomes() < asked) {
            unreportedConnects_ = asked - (outcomes() - unreportedConnects_);
            ++waitsRunOut_;
        }
        const size_t sent = bridge_.framesSent() - unreadFrames_;
        if (!demo_.awaitRequests(sent, kWireWait)) {
            unreadFrames_ = bridge_.framesSent() - demo_.traffic().requests;
            ++waitsRunOut_;
        }
        const size_t written = demo_.traffic().envelopes;
        for (auto waited = std::chrono::milliseconds(0); waited < kWireWait; waited += kWirePoll) {
            const size_t handed = forwarder->count(ForwardingEntryPoints::Kind::Envelope) + undelivered_;
            if (handed >= written) return;
            if (!desktop->isConnected() ||
                forwarder->waitFor(ForwardingEntryPoints::Kind::Envelope, written - undelivered_, kWirePoll)) {
                break;
            }
        }
        const size_t handed = forwarder->count(ForwardingEntryPoints::Kind::Envelope) + undelivered_;
        if (handed < written) {
            undelivered_ += written - handed;
            if (desktop->isConnected()) ++waitsRunOut_;
        }
    }

    // The screen drawn last: a screen shown as a layer over another (the shop, free coins) counts.
    std::string screenName() const {
        const std::vector<SceneBase*> screens = engine::NodeQuery::findAllByType<SceneBase>(running());
        return screens.empty() ? std::string("(none)") : screens.back()->getTypeName();
    }

    std::string screensReached() const {
        std::ostringstream line;
        for (const std::string& name : reached_) {
            line << (line.tellp() > 0 ? ", " : "") << name << " " << framesOn_.at(name) << " frames";
        }
        return line.str();
    }

    DemoServer demo_;
    std::function<void()> atTheLobby_;
    std::unique_ptr<AnswerMischief> mischief_;
    size_t mischiefDropsSeen_ = 0;
    size_t storeSheetsSeen_ = 0;
    std::vector<long> receiptsDue_;
    std::vector<std::string> receiptsHanded_;
    CountingBridge bridge_;
    RandomPlayScript script_;
    size_t unreportedConnects_ = 0;
    size_t unreadFrames_ = 0;
    // Waits that ran their whole time: each costs real time, so a run should have none.
    int waitsRunOut_ = 0;
    size_t undelivered_ = 0;
    size_t facebookLogInsAnswered_ = 0;
    std::map<std::string, long> framesOn_;
    std::vector<std::string> reached_;
};

TEST_P(RandomPlayTest, APlayerWhoTapsAnywhereStillGetsBackToTheLobbyAndIsNeverChargedTwiceForOneTouch) {
    play(script());
    if (!expectAWayOnFromTheLobby([this] { checkMoney(); })) return;
    expectEveryWaitEnded();
}

INSTANTIATE_TEST_SUITE_P(RandomPlay, RandomPlayTest, ::testing::ValuesIn(casesToPlay(false)), caseName);

// The same road over a network and server that delay, repeat, omit and reorder answers.
using RandomPlayMischiefTest = RandomPlayTest;

TEST_P(RandomPlayMischiefTest, APlayerOnABadNetworkStillGetsBackToTheLobbyAndEveryBalanceIsTheLastStated) {
    play(script());
    calmDown();
    if (!expectAWayOnFromTheLobby([this] { checkMoney(); })) return;
    expectEveryWaitEnded();
}

INSTANTIATE_TEST_SUITE_P(RandomPlayMischief, RandomPlayMischiefTest, ::testing::ValuesIn(casesToPlay(true)), caseName);

}  // namespace
