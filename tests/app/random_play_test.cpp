#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "DemoServer.h"
#include "Network/SocketAdapter/GlobalService.h"
#include "Network/SocketAdapter/NetworkController.h"
#include "engine/Director.h"
#include "engine/NodeQuery.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"
#include "engine/TouchInjector.h"
#include "engine/WallClock.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Widget.h"
#include "freemoney.pb.h"
#include "host/HostLink.h"
#include "minigame.pb.h"
#include "minigames/taixiu/TaiXiuDialog.h"
#include "minigames/taixiu/TaiXiuHistory.h"
#include "minipoker.pb.h"
#include "payment.pb.h"
#include "scenes/Main/NewMainScene.h"
#include "scenes/SceneBase.h"
#include "scenes/lobby/NewLoginScene.h"
#include "scenes/lobby/NewSplashScene.h"
#include "slotmachine.pb.h"
#include "social/FacebookListener.h"
#include "social/FacebookPlugin.h"
#include "support/CountingBridge.h"
#include "support/LoopbackClientFixture.h"
#include "support/RandomPlayScript.h"
#include "tl.pb.h"
#include "ui/BaseDialog.h"
#include "ui/BaseWarningDialog.h"
#include "ui/FramedDialog.h"

namespace {

// The default seeds; together they reach every screen the demo server serves.
constexpr uint32_t kDefaultSeeds[] = {1, 8, 9, 27, 48, 54, 67};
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
};

std::string caseName(const ::testing::TestParamInfo<RandomPlayCase>& info) {
    return (info.param.replay ? "Replay" : "Seed") + std::to_string(info.param.seed);
}

int stepsPerSeed() {
    const char* steps = std::getenv("DRAVO_RANDOM_STEPS");
    return steps != nullptr && std::atoi(steps) > 0 ? std::atoi(steps) : kDefaultSteps;
}

// DRAVO_RANDOM_REPLAY="SEED:SCRIPT" replays one script; DRAVO_RANDOM_SEEDS="N" plays seeds 1 to N
// and "A,B,C" those seeds; otherwise the default seeds.
std::vector<RandomPlayCase> casesToPlay() {
    if (const char* replay = std::getenv("DRAVO_RANDOM_REPLAY")) {
        const std::string text = replay;
        const size_t colon = text.find(':');
        if (colon != std::string::npos) {
            return {{static_cast<uint32_t>(std::strtoul(text.c_str(), nullptr, 10)), text.substr(colon + 1)}};
        }
    }
    std::vector<RandomPlayCase> cases;
    if (const char* seeds = std::getenv("DRAVO_RANDOM_SEEDS")) {
        const std::string text = seeds;
        if (text.find(',') == std::string::npos) {
            for (uint32_t seed = 1; seed <= std::strtoul(seeds, nullptr, 10); ++seed)
                cases.push_back({seed, std::nullopt});
        } else {
            std::istringstream list(text);
            for (std::string seed; std::getline(list, seed, ',');) {
                cases.push_back({static_cast<uint32_t>(std::strtoul(seed.c_str(), nullptr, 10)), std::nullopt});
            }
        }
    }
    if (cases.empty()) {
        for (uint32_t seed : kDefaultSeeds) cases.push_back({seed, std::nullopt});
    }
    return cases;
}

// The name of a request that spends or claims money, or null for any other.
const char* moneyRequest(const DravoMessage& request) {
    if (request.has_minigamemsg() && request.minigamemsg().command() == TAIXIU_BET) return "Tài Xỉu stake";
    if (request.has_slotmachinemsg()) {
        switch (request.slotmachinemsg().command()) {
            case SLM_START:
            case SLM_START_V2:
                return "slot spin";
            case SLM_MINIGAME_SELECT_ITEM:
                return "bonus box pick";
            case SLM_MINIGAME_SELECT_GIFT:
                return "bonus gift pick";
            default:
                return nullptr;
        }
    }
    if (request.has_minipokermsg() && request.minipokermsg().command() == MP_START) return "Mini Poker spin";
    if (request.has_paymentmsg() && request.paymentmsg().command() == VERIFY_PURCHASED) return "purchase";
    if (request.has_playermsg() && request.playermsg().command() == GET_DAILY_REWARD) return "daily reward claim";
    if (request.has_freecoinmsg() && request.freecoinmsg().command() != GET_LIST_FREE_MONEY_INFO) {
        return "free-coin claim";
    }
    return nullptr;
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
        ASSERT_TRUE(demo_.start());
        engine::Random::seed(GetParam().seed);
        engine::WallClock::set(kStartMillis);
        ASSERT_TRUE(launch());
        GlobalService::setPort(demo_.port());
        runFrames(kSplashFrames);
    }

    void TearDown() override {
        std::cout << "random play " << caseName({GetParam(), 0}) << ": " << screensReached() << "; " << waitsRunOut_
                  << " waits for the wire ran out" << std::endl;
        if (HasFailure()) {
            std::cout << "replay with DRAVO_RANDOM_REPLAY='" << GetParam().seed << ':' << script_.toText() << "'"
                      << std::endl;
        }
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
            trace("step " + std::to_string(i) + ": " + RandomPlayScript::describe(step));
            const bool touch = act(step);
            if (touch) expectOneMoneyRequestEach(before, i, step);
        }
    }

    // Back to the lobby as a player would get there; then a game icon must still send its request.
    void expectAWayOnFromTheLobby() {
        for (int round = 0; round < kRecoveryRounds; ++round) {
            if (tapCheckedGameFromTheLobby()) return;
            recoverOnce(round);
        }
        engine::Node* dialog = topDialog(running());
        ADD_FAILURE() << "after " << kRecoveryRounds << " rounds of back key, close buttons and OKs the player "
                      << "is on " << screenName() << " and cannot start a game from the lobby ("
                      << (NetworkController::sharedNetworkController()->isConnected() ? "connected" : "not connected")
                      << ", " << (dialog != nullptr ? typeid(*dialog).name() : std::string("no dialog")) << " on top)";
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
                app.onEnterBackground();
                runFrames(step.a);
                app.onEnterForeground();
                runFrames(1);
                return false;
        }
        return false;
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
        const size_t lost = forwarder->count(ForwardingEntryPoints::Kind::Disconnected);
        demo_.dropClient();
        EXPECT_TRUE(forwarder->waitFor(ForwardingEntryPoints::Kind::Disconnected, lost + 1, kWireWait));
        runFrames(1);
    }

    void expectOneMoneyRequestEach(size_t from, size_t stepIndex, const RandomPlayScript::Step& step) {
        const std::vector<DravoMessage> requests = demo_.requests();
        std::map<std::string, int> sent;
        for (size_t k = from; k < requests.size(); ++k) {
            if (const char* money = moneyRequest(requests[k])) ++sent[money];
        }
        for (const auto& [money, count] : sent) {
            EXPECT_EQ(count, 1) << "step " << stepIndex << " (" << RandomPlayScript::describe(step) << ") on "
                                << screenName() << " sent " << count << " of " << money;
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

    // One thing a player does to get back, in turn: log in as a guest from the log-in screen, press
    // a button of the dialog on top or the screen's back button, press the back key (never on the
    // log-in screen, where it quits).
    void recoverOnce(int round) {
        const bool onLogIn = screen<NewLoginScene>() != nullptr;
        engine::Node* dialog = topDialog(running());
        const std::vector<engine::Vec2> buttons = buttonsUnder(dialog);
        const std::optional<engine::Vec2> back = topCornerButton(running(), round / 3 % 2 == 0);
        if (round % 3 == 0 && onLogIn) {
            trace("recovery: the guest log-in");
            tapGuestButton();
        } else if (round % 3 != 2 && !buttons.empty()) {
            // Its close button first, which dialogs keep at their top right, then each of its buttons.
            trace("recovery: a button of the dialog on top");
            const size_t turn = static_cast<size_t>(round / 3);
            tapAt(turn == 0 ? *topCornerButton(dialog, false) : buttons[(turn - 1) % buttons.size()]);
        } else if ((round % 3 == 1 || onLogIn) && back) {
            trace("recovery: the screen's back or close button");
            tapAt(*back);
        } else if (!onLogIn) {
            trace("recovery: the back key");
            engine::TouchInjector::backKey();
        }
        runFrames(kRecoveryPauseFrames);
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
            frames.step();
            // The wall clock keeps engine time too, so how long the application was away is the
            // script's, not the machine's.
            engine::WallClock::set(kStartMillis + frames.framesRun() * 1000 / 60);
            closeFacebookSheets();
            settleTheWire();
            ++framesOn_[screenName()];
            if (framesOn_[screenName()] == 1) reached_.push_back(screenName());
        }
    }

    // Waits until every connection asked for has its outcome, every request sent has been read and
    // answered, and every answer written has been handed to the client or lost with its connection.
    // What a wait finds missing for good (a connection replaced before it opened, bytes lost with
    // a connection) is counted as gone, so it is not waited for again.
    void settleTheWire() {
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
    expectAWayOnFromTheLobby();
}

INSTANTIATE_TEST_SUITE_P(RandomPlay, RandomPlayTest, ::testing::ValuesIn(casesToPlay()), caseName);

}  // namespace
