#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "Controller/NewLoginController/NewLoginController.h"
#include "Controller/NewPaymentController/PendingReceipts.h"
#include "DemoCardHandReplies.h"
#include "DemoServer.h"
#include "Network/SocketAdapter/GlobalService.h"
#include "Network/SocketAdapter/NetworkController.h"
#include "ads/AdsHelper.h"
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
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Widget.h"
#include "freemoney.pb.h"
#include "games/Card.h"
#include "games/NewBoardListScene.h"
#include "games/cao/CardsetCao.h"
#include "games/cao/NewGameCaoScene.h"
#include "games/catte/CardsetCattle.h"
#include "games/catte/NewGameCatteScene.h"
#include "games/maubinh/CardsetMaubinh.h"
#include "games/maubinh/NewGameMauBinhScene.h"
#include "games/threepair/CardsetThreePair.h"
#include "games/threepair/NewThreePairScene.h"
#include "games/tienlen/CardsetTLMN.h"
#include "games/tienlen/NewGameTienLenScene.h"
#include "host/ChannelParams.h"
#include "host/HostLink.h"
#include "minigame.pb.h"
#include "minigames/minipoker/NewMiniPokerScene.h"
#include "minigames/slotmachine/NewSlotMachineScene.h"
#include "minigames/slotmachine/UISlotBonusItem.h"
#include "minigames/slotmachine/UISlotGiftItem.h"
#include "minigames/taixiu/AnimatedCursor.h"
#include "minigames/taixiu/DialogChartTaiXiu.h"
#include "minigames/taixiu/TaiXiuBoard.h"
#include "minigames/taixiu/TaiXiuDialog.h"
#include "minigames/taixiu/TaiXiuHistory.h"
#include "minipoker.pb.h"
#include "payment.pb.h"
#include "scenes/Main/NewMainScene.h"
#include "scenes/Main/PanelMyMoney.h"
#include "scenes/Main/PanelSettingGame.h"
#include "scenes/SceneBase.h"
#include "scenes/SessionOwner.h"
#include "scenes/lobby/NewLoginScene.h"
#include "scenes/lobby/NewSplashScene.h"
#include "scenes/rewards/BenefitsFragment.h"
#include "scenes/rewards/DialogFreeCoin.h"
#include "scenes/rewards/FreeCoinScene.h"
#include "scenes/rewards/UIFreeCoinMenuCell.h"
#include "shop/DialogListPurchase.h"
#include "shop/ShopScene.h"
#include "slotmachine.pb.h"
#include "social/FacebookListener.h"
#include "social/FacebookPlugin.h"
#include "support/AnswerMischief.h"
#include "support/CountingBridge.h"
#include "support/LoopbackClientFixture.h"
#include "support/MoneyRequests.h"
#include "support/RandomPlayScript.h"
#include "support/StatedTotals.h"
#include "support/TakenLogIns.h"
#include "tl.pb.h"
#include "ui/BaseDialog.h"
#include "ui/BaseWarningDialog.h"
#include "ui/DialogWaiting.h"
#include "ui/FramedDialog.h"
#include "ui/NewUIGirdViewCell.h"

namespace {

// The four suites: the first random player alone and under mischief; the careless player, who
// switches accounts, takes calls and whose store reports late, alone and under mischief that also
// lets answers of different kinds cross.
enum class Suite { Tapper, Mischief, Careless, Crossing };

// The default seeds; together they reach every screen the demo server serves (the last three reach
// the slot machine, Cào, the profile and Mini Poker's help, which the two-finger moves took from
// the first seven).
constexpr uint32_t kDefaultSeeds[] = {1, 8, 9, 27, 48, 54, 67, 82, 145, 23};
// The default seeds under the mischief layer, which also reach every kind of screen; seed 7 buys in
// the store.
constexpr uint32_t kDefaultMischiefSeeds[] = {1, 8, 9, 27, 48, 54, 67, 394, 35, 64, 7};
// The careless player's default seeds, alone and under the crossing mischief: they log out and in
// with the other account, buy with the store reporting late, take calls, and with the first
// suites' seeds reach each spending kind in sixteen seeds or more (see SpendingTally), picked among
// those whose wire never ran out of time.
constexpr uint32_t kDefaultCarelessSeeds[] = {53, 109, 84,  363, 346, 198, 336, 325, 99,  405, 170,
                                              7,  304, 300, 474, 224, 166, 292, 19,  493, 149, 323};
constexpr uint32_t kDefaultCrossingSeeds[] = {117, 340, 19,  157, 249, 324, 408, 217, 316, 91,  105, 109,
                                              129, 186, 195, 198, 275, 283, 296, 311, 371, 411, 457};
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
constexpr int kFramesToTakeTheHandedAnswers = 2;
constexpr int kLogInFrames = 180;
constexpr int kSplashFrames = 190;
// The game whose icon the lobby check taps.
constexpr int kCheckedGame = 7;
constexpr std::chrono::milliseconds kWireWait{5000};
// 2026-12-28 12:00 UTC, where every run's wall clock starts.
constexpr int64_t kStartMillis = 1798459200000;
constexpr std::chrono::milliseconds kWirePoll{20};
// A port nothing listens on: the connection attempt a call's end makes fails there.
constexpr int kRefusingPort = 1;
// A video ad plays for 5 s.
constexpr int kAdFrames = 5 * 60;
// The careless player's store re-delivers one receipt in four.
constexpr uint32_t kRedeliveredOneIn = 4;

// The kinds of spending the default seeds reach, each in ten seeds or more.
enum SpendingKind : uint32_t {
    kTaiXiuStake,
    kSlotSpin,
    kSlotAutoSpin,
    kBonusPick,
    kMiniPokerSpin,
    kTienLenCard,
    kMauBinhArrangement,
    kCatteCard,
    kCaoCard,
    kThreePairCard,
    kShopPurchase,
    kFreeCoinAd,
    kSpendingKinds
};
constexpr const char* kSpendingKindNames[kSpendingKinds] = {
    "Tài Xỉu stake",        "slot spin",  "slot auto spin", "bonus pick",          "Mini Poker spin", "Tiến Lên card",
    "Mậu Binh arrangement", "Catte card", "Cào card turn",  "Ba Đôi card or draw", "shop purchase",   "free-coin ad"};
constexpr int kSeedsPerSpendingKind = 10;

// The kind a request spends on, or none.
std::optional<SpendingKind> spendingKindOf(const DravoMessage& request) {
    const char* name = moneyRequestName(request);
    const std::string money = name != nullptr ? name : "";
    if (money == "Tài Xỉu stake") return kTaiXiuStake;
    if (money == "slot spin") return kSlotSpin;
    if (money == "bonus box pick" || money == "bonus gift pick") return kBonusPick;
    if (money == "Mini Poker spin") return kMiniPokerSpin;
    if (money == "purchase") return kShopPurchase;
    if (isTienLenPlay(request)) return kTienLenCard;
    if (isMauBinhArrangement(request)) return kMauBinhArrangement;
    if (isCattePlay(request)) return kCatteCard;
    if (isCaoCardTurn(request)) return kCaoCard;
    if (isThreePairPlay(request) || isThreePairDraw(request)) return kThreePairCard;
    if (request.has_freecoinmsg() && request.freecoinmsg().command() == VIDEO_ADS) return kFreeCoinAd;
    return std::nullopt;
}

constexpr int kNoAccount = 0;

bool isLogOutRequest(const DravoMessage& request) {
    return request.has_loginmsg() && request.loginmsg().command() == LOGOUT;
}

bool isLogInRequest(const DravoMessage& request) {
    return request.has_loginmsg() && request.loginmsg().command() == LOGIN_REQUEST &&
           request.loginmsg().has_msgloginrequest();
}

struct RandomPlayCase {
    uint32_t seed = 0;
    // A script to replay instead of the seed's own.
    std::optional<std::string> replay;
    Suite suite = Suite::Tapper;
    // One of the suite's default seeds, whose spending kinds are pinned.
    bool byDefault = false;
    bool mischief() const { return suite == Suite::Mischief || suite == Suite::Crossing; }
    bool careless() const { return suite == Suite::Careless || suite == Suite::Crossing; }
};

std::vector<uint32_t> defaultSeeds(Suite suite) {
    switch (suite) {
        case Suite::Tapper:
            return {std::begin(kDefaultSeeds), std::end(kDefaultSeeds)};
        case Suite::Mischief:
            return {std::begin(kDefaultMischiefSeeds), std::end(kDefaultMischiefSeeds)};
        case Suite::Careless:
            return {std::begin(kDefaultCarelessSeeds), std::end(kDefaultCarelessSeeds)};
        case Suite::Crossing:
            return {std::begin(kDefaultCrossingSeeds), std::end(kDefaultCrossingSeeds)};
    }
    return {};
}

const char* suiteName(Suite suite) {
    static const char* const kNames[] = {"", "with mischief ", "careless ", "careless with crossing mischief "};
    return kNames[static_cast<int>(suite)];
}

// What the hunt's environment names to replay a case of the suite.
const char* huntEnvironment(Suite suite) {
    static const char* const kNames[] = {"", "DRAVO_RANDOM_MISCHIEF=1 ", "DRAVO_RANDOM_SUITE=careless ",
                                         "DRAVO_RANDOM_SUITE=crossing "};
    return kNames[static_cast<int>(suite)];
}

std::string caseName(const ::testing::TestParamInfo<RandomPlayCase>& info) {
    return (info.param.replay ? "Replay" : "Seed") + std::to_string(info.param.seed);
}

// DRAVO_RANDOM_MISCHIEF=1 gives the hunt's seeds to the test under the mischief layer;
// DRAVO_RANDOM_SUITE=careless or crossing to a careless player's suite.
Suite huntedSuite() {
    const char* suite = std::getenv("DRAVO_RANDOM_SUITE");
    if (suite != nullptr && std::string(suite) == "careless") return Suite::Careless;
    if (suite != nullptr && std::string(suite) == "crossing") return Suite::Crossing;
    const char* mischief = std::getenv("DRAVO_RANDOM_MISCHIEF");
    return mischief != nullptr && std::string(mischief) == "1" ? Suite::Mischief : Suite::Tapper;
}

int stepsPerSeed() {
    const char* steps = std::getenv("DRAVO_RANDOM_STEPS");
    return steps != nullptr && std::atoi(steps) > 0 ? std::atoi(steps) : kDefaultSteps;
}

// DRAVO_RANDOM_REPLAY="SEED:SCRIPT" replays one script; DRAVO_RANDOM_SEEDS="N" plays seeds 1 to N
// and "A,B,C" those seeds; otherwise the default seeds.
std::vector<RandomPlayCase> casesToPlay(Suite suite) {
    const bool hunted = suite == huntedSuite();
    if (const char* replay = std::getenv("DRAVO_RANDOM_REPLAY"); replay != nullptr && hunted) {
        const std::string text = replay;
        const size_t colon = text.find(':');
        if (colon != std::string::npos) {
            return {{static_cast<uint32_t>(std::strtoul(text.c_str(), nullptr, 10)), text.substr(colon + 1), suite}};
        }
    }
    std::vector<RandomPlayCase> cases;
    if (const char* seeds = std::getenv("DRAVO_RANDOM_SEEDS"); seeds != nullptr && hunted) {
        const std::string text = seeds;
        if (text.find(',') == std::string::npos) {
            for (uint32_t seed = 1; seed <= std::strtoul(seeds, nullptr, 10); ++seed)
                cases.push_back({seed, std::nullopt, suite});
        } else {
            std::istringstream list(text);
            for (std::string seed; std::getline(list, seed, ',');) {
                cases.push_back({static_cast<uint32_t>(std::strtoul(seed.c_str(), nullptr, 10)), std::nullopt, suite});
            }
        }
    }
    if (cases.empty()) {
        for (uint32_t seed : defaultSeeds(suite)) cases.push_back({seed, std::nullopt, suite, true});
    }
    return cases;
}

size_t defaultCaseCount() {
    size_t cases = 0;
    for (Suite suite : {Suite::Tapper, Suite::Mischief, Suite::Careless, Suite::Crossing}) {
        cases += defaultSeeds(suite).size();
    }
    return cases;
}

// The spending kinds the default seeds reached in this process. One seed's play can differ with the
// machine's pace (a wait of the wire, the order of two threads), so the mark is held over all the
// default seeds together, never per seed, and only by a process that played every one of them.
class SpendingTally : public ::testing::Environment {
public:
    void add(uint32_t reached) {
        ++cases_;
        for (uint32_t kind = 0; kind < kSpendingKinds; ++kind) seeds_[kind] += (reached >> kind) & 1u;
    }

    void TearDown() override {
        if (cases_ == 0) return;
        const bool everySeed = cases_ == defaultCaseCount();
        for (uint32_t kind = 0; kind < kSpendingKinds; ++kind) {
            std::cout << "random play: " << kSpendingKindNames[kind] << " reached in " << seeds_[kind] << " of "
                      << cases_ << " default seeds" << std::endl;
            if (everySeed) {
                EXPECT_GE(seeds_[kind], kSeedsPerSpendingKind)
                    << "the default seeds reach " << kSpendingKindNames[kind];
            }
        }
        if (!everySeed)
            std::cout << "random play: not every default seed played here; the mark is not held" << std::endl;
    }

private:
    size_t cases_ = 0;
    std::array<int, kSpendingKinds> seeds_{};
};

SpendingTally* const g_spendingTally =
    static_cast<SpendingTally*>(::testing::AddGlobalTestEnvironment(new SpendingTally));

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

// Whether a tap at the point reaches the node: the control drawn last of those that take a touch
// there is the node or inside it.
bool reaches(const engine::Vec2& point, engine::Node* node) {
    engine::ui::Widget* top = nullptr;
    for (engine::Node* each : engine::NodeQuery::collectAll(engine::Director::getInstance()->getRunningScene())) {
        auto* widget = dynamic_cast<engine::ui::Widget*>(each);
        if (widget != nullptr && widget->canTakeTouchAt(point)) top = widget;
    }
    for (engine::Node* inside = top; inside != nullptr; inside = inside->getParent()) {
        if (inside == node) return true;
    }
    return false;
}

// A point of the node's area where a tap reaches it, its centre first; none when all are covered.
std::optional<engine::Vec2> pointThatReaches(engine::Node* node) {
    const engine::Size size = node->getContentSize();
    for (const engine::Vec2& share : {engine::Vec2(0.5f, 0.5f), engine::Vec2(0.25f, 0.5f), engine::Vec2(0.5f, 0.25f),
                                      engine::Vec2(0.5f, 0.75f), engine::Vec2(0.75f, 0.5f)}) {
        const engine::Vec2 point = node->convertToWorldSpace(engine::Vec2(size.width * share.x, size.height * share.y));
        if (onScreen(point) && reaches(point, node)) return point;
    }
    return std::nullopt;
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
        if (GetParam().mischief()) {
            mischief_ = std::make_unique<AnswerMischief>(
                GetParam().seed,
                AnswerMischief::Wire{[this](const DravoMessage& envelope, size_t connection, bool repeat) {
                                         return demo_.write(envelope, connection, repeat);
                                     },
                                     [this] { demo_.dropClient(); }, [this] { return demo_.currentConnection(); }},
                GetParam().suite == Suite::Crossing);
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
        std::cout << "random play " << suiteName(GetParam().suite) << caseName({GetParam(), 0}) << ": "
                  << screensReached() << "; " << waitsRunOut_ << " waits for the wire ran out" << std::endl;
        if (mischief_) std::cout << mischief_->summary() << std::endl;
        if (GetParam().careless()) printTheAccountsStory();
        printNotTellableApart();
        if (HasFailure()) {
            std::cout << "replay with " << huntEnvironment(GetParam().suite) << "DRAVO_RANDOM_REPLAY='"
                      << GetParam().seed << ':' << script_.toText() << "'" << std::endl;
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
        return RandomPlayScript::fromSeed(
            GetParam().seed, stepsPerSeed(), static_cast<int>(area.getMaxX()), static_cast<int>(area.getMaxY()),
            GetParam().careless() ? RandomPlayScript::Mix::Careless : RandomPlayScript::Mix::Tapper);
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
            noteTimedSpins(before, touch);
            watchWhatTheStepStarted();
        }
    }

    // What a step started and the player watches, touching nothing: an auto spin's spins, a video
    // ad.
    void watchWhatTheStepStarted() {
        if (watchFrames_ == 0) return;
        const size_t before = demo_.traffic().requests;
        runFrames(watchFrames_);
        watchFrames_ = 0;
        noteTimedSpins(before, false);
    }

    // A slot spin sent in a step without a touch, or a second one in a step with one, is auto
    // spin's timed next spin.
    void noteTimedSpins(size_t from, bool touch) {
        const std::vector<DravoMessage> requests = demo_.requests();
        int spins = 0;
        for (size_t k = from; k < requests.size(); ++k) spins += spendingKindOf(requests[k]) == kSlotSpin ? 1 : 0;
        if (spins > (touch ? 1 : 0)) reachedBesides_ |= 1u << kSlotAutoSpin;
    }

    uint32_t spendingKindsReached() const {
        uint32_t reached = reachedBesides_;
        for (const DravoMessage& request : demo_.requests()) {
            if (const std::optional<SpendingKind> kind = spendingKindOf(request)) reached |= 1u << *kind;
        }
        if (bridge_.storePurchasesAsked() > 0) reached |= 1u << kShopPurchase;
        return reached;
    }

    // Prints the spending kinds the play reached and, for a default seed, adds them to the tally.
    void tallyTheSpendingKinds() {
        const uint32_t reached = spendingKindsReached();
        std::ostringstream names;
        for (uint32_t kind = 0; kind < kSpendingKinds; ++kind) {
            if ((reached & (1u << kind)) != 0) names << (names.tellp() > 0 ? ", " : "") << kSpendingKindNames[kind];
        }
        std::cout << "random play " << suiteName(GetParam().suite) << caseName({GetParam(), 0})
                  << ": spending kinds reached (mask " << reached << "): " << names.str() << std::endl;
        if (GetParam().byDefault && stepsPerSeed() == kDefaultSteps) g_spendingTally->add(reached);
    }

    static bool isVideoAdClaim(const DravoMessage& request) {
        return request.has_freecoinmsg() && request.freecoinmsg().command() == VIDEO_ADS;
    }

    // Each ad watched to its end is claimed once at most.
    void expectOneClaimEachWatchedAd() {
        const std::vector<DravoMessage> requests = demo_.requests();
        const auto claims = std::count_if(requests.begin(), requests.end(), isVideoAdClaim);
        EXPECT_LE(static_cast<size_t>(claims), adsWatched_) << "a watched ad claimed twice";
    }

    bool isStoreReceiptVerification(const DravoMessage& request) const {
        return GetParam().careless() && request.has_paymentmsg() &&
               request.paymentmsg().command() == VERIFY_PURCHASED &&
               receiptsBy_.count(request.paymentmsg().verifypurchaserequest().code()) != 0;
    }

    // What the careless player did with the accounts and the store, for the log.
    void printTheAccountsStory() const {
        std::map<int, int> logIns;
        std::vector<std::pair<size_t, int>> order;
        const std::vector<DravoMessage> requests = demo_.requests();
        for (size_t k = 0; k < requests.size(); ++k) {
            if (!isLogInRequest(requests[k])) continue;
            const int account = demoAccountOf(requests[k].loginmsg().msgloginrequest());
            ++logIns[account];
            order.emplace_back(k, account);
        }
        int handedAfterAnother = 0;
        for (const auto& [receipt, handedAt] : receiptHandedAt_) {
            handedAfterAnother += accountAt(order, handedAt) != receiptsBy_.at(receipt) ? 1 : 0;
        }
        std::cout << "random play accounts: " << logIns[kDemoUserId] << " log-ins of the guest, "
                  << logIns[kDemoNameUserId] << " of the user-name account; " << receiptsBy_.size() << " purchases, "
                  << handedAfterAnother << " reported while another account was logged in, " << redelivered_
                  << " re-delivered; " << calls_ << " calls" << std::endl;
    }

    // The cases the client cannot tell from a right one, by name, with how often they came.
    void printNotTellableApart() const {
        if (mischief_) {
            for (const auto& [name, times] : mischief_->crossings()) {
                std::cout << "random play: an answer crossed another kind's: " << name << " x" << times << std::endl;
            }
        }
        for (const auto& [name, times] : notTellableApart_) {
            std::cout << "random play: not tellable apart, not checked: " << name << " x" << times << std::endl;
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
    // the server stated for it to the account logged in, unless the slot machine, which states none,
    // has played for that account since: that case the client cannot tell from a right one, and it
    // is counted and printed by name.
    void expectTheLastStatedBalances() {
        const int account = accountNow();
        std::map<MoneyType, int64_t> stated;
        std::map<MoneyType, bool> playedSince;
        int answeredTo = kDemoUserId;
        for (const DemoServer::Written& written : demo_.written()) {
            if (written.repeat) continue;
            const DravoMessage& envelope = written.envelope;
            if (envelope.has_loginmsg() && envelope.loginmsg().has_msgloginresponse()) {
                answeredTo = envelope.loginmsg().msgloginresponse().playerinfo().userid();
            }
            for (const auto& [type, total] : totalsStatedFor(envelope, account)) {
                stated[type] = total;
                playedSince[type] = false;
            }
            if (answeredTo == account && envelope.has_slotmachinemsg() &&
                envelope.slotmachinemsg().command() != SLM_GET_DATA &&
                envelope.slotmachinemsg().command() != SLM_UPDATE_JACKPOT &&
                envelope.slotmachinemsg().command() != SLM_HISTORY) {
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
                ++notTellableApart_["the slot machine played after the last total of money type " +
                                    std::to_string(type)];
                continue;
            }
            trace("money type " + std::to_string(type) + ": the record holds " +
                  std::to_string(NewLoginController::getInstance()->getUserMoney(type)) + ", the server stated " +
                  std::to_string(total) + " to account " + std::to_string(account));
            EXPECT_EQ(NewLoginController::getInstance()->getUserMoney(type), total)
                << "the player's record of money type " << type << " is not the last total the server stated to "
                << "account " << account;
            PanelMyMoney* panel = lobby == nullptr     ? nullptr
                                  : type == FREE_MONEY ? lobby->getGoldPanel()
                                                       : lobby->getChipPanel();
            if (panel != nullptr && panel->getMoneyType() == type) {
                EXPECT_EQ(panel->getMoney(), total)
                    << "the lobby's panel of money type " << type
                    << " is not the last total the server stated to account " << account;
            }
        }
    }

    // Every receipt the store handed over went to the server in the name of its buyer only, by the
    // buyer's next log-in at the latest, and once every verdict has come none is kept; save those
    // the client matched to another account's press, counted by name.
    void expectEveryReceiptVerified() {
        size_t verifications = 0;
        std::map<std::string, std::vector<size_t>> sentAt;
        int account = kDemoUserId;
        std::vector<std::pair<size_t, int>> logIns;
        const std::vector<DravoMessage> requests = demo_.requests();
        for (size_t k = 0; k < requests.size(); ++k) {
            if (isLogInRequest(requests[k])) {
                account = demoAccountOf(requests[k].loginmsg().msgloginrequest());
                logIns.emplace_back(k, account);
            }
            // Logged out, the device holds no account until the next log-in.
            if (isLogOutRequest(requests[k])) logIns.emplace_back(k, kNoAccount);
            if (!requests[k].has_paymentmsg() || requests[k].paymentmsg().command() != VERIFY_PURCHASED) continue;
            ++verifications;
            const std::string& receipt = requests[k].paymentmsg().verifypurchaserequest().code();
            sentAt[receipt].push_back(k);
            if (receiptsBy_.count(receipt) != 0 && givenToAnotherAccountsPress_.count(receipt) == 0) {
                EXPECT_EQ(account, receiptsBy_.at(receipt))
                    << "the receipt " << receipt << " bought by account " << receiptsBy_.at(receipt)
                    << " was verified in the name of account " << account;
            }
        }
        // Who was logged in, by the log-ins the client took and the log-outs it asked for.
        std::vector<std::pair<size_t, int>> loggedIn = takenLogIns_.taken();
        for (const auto& [at, who] : logIns) {
            if (who == kNoAccount) loggedIn.emplace_back(at, kNoAccount);
        }
        std::stable_sort(loggedIn.begin(), loggedIn.end(),
                         [](const auto& one, const auto& other) { return one.first < other.first; });
        size_t verdicts = 0;
        // A verdict alike in every byte to the one before it may be a repeat: the client then keeps
        // the receipt it answers for the next log-in's resend.
        bool aVerdictLikeTheOneBefore = false;
        std::optional<std::string> previousVerdict;
        for (const DemoServer::Written& written : demo_.written()) {
            if (!written.envelope.has_paymentmsg() || written.envelope.paymentmsg().command() != VERIFY_PURCHASED) {
                continue;
            }
            if (!written.repeat) ++verdicts;
            const std::string verdict = written.envelope.paymentmsg().SerializeAsString();
            aVerdictLikeTheOneBefore = aVerdictLikeTheOneBefore || previousVerdict == verdict;
            previousVerdict = verdict;
        }
        for (const auto& [receipt, handedAt] : receiptHandedAt_) {
            // Whose such a receipt is, the client cannot tell: it is counted, not checked.
            if (givenToAnotherAccountsPress_.count(receipt) != 0) {
                ++notTellableApart_
                    ["a receipt the client gave to another account's press: the store completed an older "
                     "purchase after a newer one"];
                continue;
            }
            const int buyer = receiptsBy_.at(receipt);
            // The buyer was logged in when the client took the receipt, or has logged in since.
            const bool buyerCameBack =
                (takenOnALine_[receipt] && accountAt(loggedIn, handedAt) == buyer) ||
                std::any_of(loggedIn.begin(), loggedIn.end(), [&, handed = handedAt](const auto& logIn) {
                    return logIn.first >= handed && logIn.second == buyer;
                });
            if (buyerCameBack) {
                EXPECT_FALSE(sentAt[receipt].empty()) << "the store's receipt " << receipt << " was never verified";
            }
            if (verdicts < verifications || buyer != accountNow()) continue;
            if (aVerdictLikeTheOneBefore && PendingReceipts::find(receipt)) {
                ++notTellableApart_["a receipt kept for the next log-in after a verdict alike the one before it"];
            } else {
                EXPECT_FALSE(PendingReceipts::find(receipt))
                    << "the receipt " << receipt << " is kept after its verdict";
            }
        }
    }

    static int accountAt(const std::vector<std::pair<size_t, int>>& logIns, size_t request) {
        int account = kDemoUserId;
        for (const auto& [at, who] : logIns) {
            if (at < request) account = who;
        }
        return account;
    }

    void checkMoney() {
        // What the last frame handed over is taken in the next: a total answered in the last step
        // lands before it is checked.
        runFrames(kFramesToTakeTheHandedAnswers);
        expectTheLastStatedBalances();
        expectEveryReceiptVerified();
        expectOneClaimEachWatchedAd();
    }

    // The seed's play, every held answer landed, then the checks at the lobby.
    void playAndCheck() {
        play(script());
        calmDown();
        tallyTheSpendingKinds();
        if (!expectAWayOnFromTheLobby([this] { checkMoney(); })) return;
        expectEveryWaitEnded();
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
            case RandomPlayScript::Kind::LogOutAndIn:
                logOutAndIn(step.a == 1 ? kDemoNameUserId : kDemoUserId);
                return false;
            case RandomPlayScript::Kind::PhoneCall:
                takeACall(step.a);
                return false;
            case RandomPlayScript::Kind::Spend:
                return spendTowards(step.a);
        }
        return false;
    }

    // The account the server has logged in: the last log-in request's.
    int accountNow() const {
        int account = kDemoUserId;
        for (const DravoMessage& request : demo_.requests()) {
            if (isLogInRequest(request)) account = demoAccountOf(request.loginmsg().msgloginrequest());
        }
        return account;
    }

    // To the lobby the way a player in a hurry gets there, the back key a few times; there the
    // settings panel's log-out, then the log-in with the account.
    void logOutAndIn(int account) {
        hurryToTheLobby();
        // Every frame run may take the lobby away (a lost line, a late log-out answer): each node is
        // looked up again after frames.
        if (NewMainScene* lobby = bareLobby()) {
            if (engine::Node* settings = settingsButton(lobby)) {
                trace("log-out: the settings panel");
                tapAt(engine::TouchInjector::worldCentre(settings));
                runFrames(static_cast<int>(PanelSettingGame::kSlideSeconds * 60) + 2);
            }
            scrollToTheLogOutRow();
            auto* panelOwner = screen<NewMainScene>();
            engine::Node* logOut = logOutRow();
            if (logOut != nullptr && panelOwner->getPanelSetting()->isOpen()) {
                trace("log-out: its row");
                tapAt(engine::TouchInjector::worldCentre(logOut));
                runFrames(kLogInFrames);
            }
        }
        if (!onTheLogInScreen()) return;
        if (account == kDemoUserId) {
            tapGuestButton();
            return;
        }
        if (onTheLogInScreen()) typeIntoBox(screen<NewLoginScene>()->getUserNameBox(), kDemoNameUserName);
        if (onTheLogInScreen()) typeIntoBox(screen<NewLoginScene>()->getPasswordBox(), kDemoNamePassword);
        if (!onTheLogInScreen()) return;
        if (engine::Node* button =
                screen<NewLoginScene>()->getBackground()->getChildByTag(NewLoginScene::kTagButtonLoginByPassword)) {
            tapAt(engine::TouchInjector::worldCentre(button));
            runFrames(kLogInFrames);
        }
    }

    // To the lobby the way a player in a hurry gets there: a dialog's close, the room list's back
    // button or the back key, a few times.
    void hurryToTheLobby() {
        constexpr int kBacksToTheLobby = 6;
        for (int back = 0; back < kBacksToTheLobby && bareLobby() == nullptr && !onTheLogInScreen(); ++back) {
            auto* rooms = screen<NewBoardListScene>();
            if (engine::Node* dialog = topDialog(running()); dialog != nullptr && back % 2 == 0) {
                tapAt(*topCornerButton(dialog, false));
            } else if (rooms != nullptr && rooms->getBtnBack() != nullptr && isShown(rooms->getBtnBack())) {
                tapAt(engine::TouchInjector::worldCentre(rooms->getBtnBack()));
            } else {
                engine::TouchInjector::backKey();
            }
            runFrames(kRecoveryPauseFrames / 2);
        }
    }

    engine::Node* logOutRow() {
        auto* lobby = screen<NewMainScene>();
        return lobby == nullptr ? nullptr : engine::NodeQuery::findByName(lobby->getPanelSetting(), "panel_logout");
    }

    // The settings list scrolled, a finger drawn up it, until the log-out row is on the screen.
    void scrollToTheLogOutRow() {
        constexpr int kMostScrolls = 4;
        for (int scroll = 0; scroll < kMostScrolls; ++scroll) {
            engine::Node* row = logOutRow();
            if (row == nullptr || onScreen(engine::TouchInjector::worldCentre(row))) return;
            engine::Node* list =
                engine::NodeQuery::findByType<engine::ui::ListView>(screen<NewMainScene>()->getPanelSetting());
            if (list == nullptr) return;
            const engine::Vec2 centre = engine::TouchInjector::worldCentre(list);
            const float reach = list->getContentSize().height * list->getScaleY() * 0.3f;
            drag(engine::Vec2(centre.x, centre.y - reach), engine::Vec2(centre.x, centre.y + reach));
            runFrames(kRecoveryPauseFrames / 2);
        }
    }

    bool onTheLogInScreen() const { return screenName() == "NewLoginScene"; }

    // The lobby's settings button: the one of its tag furthest right, in the header.
    static engine::Node* settingsButton(NewMainScene* lobby) {
        engine::Node* rightmost = nullptr;
        for (engine::Node* node : engine::NodeQuery::findAllByTag(lobby, NewMainScene::kTagMainScene_BtnSetting)) {
            if (dynamic_cast<engine::ui::Widget*>(node) == nullptr || !isShown(node)) continue;
            if (rightmost == nullptr ||
                engine::TouchInjector::worldCentre(node).x > engine::TouchInjector::worldCentre(rightmost).x) {
                rightmost = node;
            }
        }
        return rightmost;
    }

    void typeIntoBox(engine::ui::EditBox* box, const std::string& text) {
        if (box == nullptr || !isShown(box)) return;
        tapAt(engine::TouchInjector::worldCentre(box));
        if (engine::ui::EditBox::getEditingBox() != box) return;
        box->typeText(text);
        box->pressReturn();
        runFrames(1);
    }

    // The call takes the application away; the line is lost during it and the first connection
    // attempt after it fails.
    void takeACall(int frames) {
        ++calls_;
        app.onEnterBackground();
        away_ = true;
        runFrames(frames / 2);
        if (desktop->isConnected()) dropConnection();
        refusingFrom_ = bridge_.connectsAsked();
        refusing_ = true;
        GlobalService::setPort(kRefusingPort);
        runFrames(frames - frames / 2);
        app.onEnterForeground();
        away_ = false;
        runFrames(1);
    }

    // Once one connection has been asked for while refusing, the server's port is back.
    void refuseOneConnection() {
        if (!refusing_ || bridge_.connectsAsked() <= refusingFrom_) return;
        refusing_ = false;
        GlobalService::setPort(demo_.port());
    }

    // The lobby as it is, with nothing over it, or null.
    NewMainScene* bareLobby() {
        auto* lobby = screen<NewMainScene>();
        if (lobby == nullptr || screenName() != "NewMainScene" || topDialog(running()) != nullptr) return nullptr;
        if (lobby->getPanelSetting() != nullptr && lobby->getPanelSetting()->isOpen()) return nullptr;
        return lobby;
    }

    // Where the careless player heads from the lobby, by the place's weight: each kind of spending
    // about alike, so the four Tiến Lên games share one weight and the two Cào games another; the
    // slot machine weighs more, for its auto spin and bonus game come after some spins.
    enum class Place { TaiXiu, Shop, FreeCoins, Game };
    struct Heading {
        Place place;
        int game;
        int weight;
    };
    static int gameWeight(int game) {
        switch (game) {
            case TL_DL_CMD:
            case TL_CMD:
            case TL_NAT_CMD:
            case TL_DL_AT_CMD:
                return 1;
            case CAORUA_CMD:
            case CAOCAI_CMD:
                return 2;
            case SLOT_MACHINE_CMD:
                return 5;
            default:
                return 3;
        }
    }
    static std::vector<Heading> headings() {
        std::vector<Heading> all = {{Place::TaiXiu, 0, 3}, {Place::Shop, 0, 2}, {Place::FreeCoins, 0, 3}};
        for (int game : kDemoGames) all.push_back({Place::Game, game, gameWeight(game)});
        return all;
    }

    // From the log-in screen, the guest's log-in; from the lobby, a tap towards a place: a game's
    // icon (swiping to its page first), the floating Tài Xỉu button, the gold panel (the shop) or
    // the free coins; on a spending screen, what spends there; on another screen, a button of what
    // is on top other than its back or close.
    bool spendTowards(int pick) {
        if (onTheLogInScreen()) {
            tapGuestButton();
            return true;
        }
        if (NewMainScene* lobby = bareLobby()) return headFor(lobby, pick);
        engine::Node* top = topDialog(running());
        if (auto* window = dynamic_cast<TaiXiuDialog*>(top)) return stakeAtTaiXiu(window, pick);
        if (std::optional<bool> spent = spendHere(pick, top)) return *spent;
        // Off the places where money is spent, and now and then from one, on to another.
        if (top == nullptr && (!isSpendingScreen(screenName()) || pick % 8 == 7)) return headOnElsewhere(pick);
        // A dialog in the way is closed or answered with any of its buttons.
        if (top != nullptr && pick % 2 == 0) {
            tapAt(*topCornerButton(top, false));
            return true;
        }
        engine::Node* root = top != nullptr ? top : running();
        std::vector<engine::Vec2> buttons = buttonsUnder(root);
        if (top == nullptr) {
            const std::optional<engine::Vec2> back = topCornerButton(root, true);
            buttons.erase(std::remove_if(buttons.begin(), buttons.end(),
                                         [&back](const engine::Vec2& centre) { return back && centre == *back; }),
                          buttons.end());
        }
        if (buttons.empty()) {
            runFrames(1);
            return false;
        }
        tapAt(buttons[static_cast<size_t>(pick) % buttons.size()]);
        return true;
    }

    // Back to the lobby in a hurry, and from there towards a place.
    bool headOnElsewhere(int pick) {
        hurryToTheLobby();
        NewMainScene* lobby = bareLobby();
        return lobby != nullptr && headFor(lobby, pick);
    }

    static bool isSpendingScreen(const std::string& name) {
        return isTable(name) || name == "NewSlotMachineScene" || name == "NewMiniPokerScene" || name == "ShopScene" ||
               name == "FreeCoinScene";
    }

    static bool isTable(const std::string& name) {
        return name.rfind("NewGame", 0) == 0 || name == "NewThreePairScene" || name == "NewBoardListScene";
    }

    // With nothing over the screen (`top` is the dialog drawn last), what a player presses there to
    // spend: a room list's quick join, a table's play, the slot's bonus boxes, spin and auto spin,
    // Mini Poker's spin and auto spin, the free coins' video ad. None when the screen is none of
    // those or something covers it.
    std::optional<bool> spendHere(int pick, engine::Node* top) {
        // The free coins' own dialog is what the layer shows.
        if (auto* freeCoins = screen<FreeCoinScene>();
            freeCoins != nullptr && (top == nullptr || top == freeCoins->getDialog())) {
            return watchAVideoAd(freeCoins);
        }
        if (top != nullptr) return std::nullopt;
        if (auto* rooms = screen<NewBoardListScene>()) {
            if (pick % 4 == 3) return std::nullopt;
            return tapTagged(rooms, NewBoardListScene::kTagAutoJoin);
        }
        if (isTable(screenName())) return playTheHand(pick);
        if (auto* slot = screen<NewSlotMachineScene>()) {
            if (tapWhereItReaches(bonusBoxes(slot), pick)) return true;
            if (pick % 3 == 2) return std::nullopt;
            return spinOrWatchTheAutoSpin(slot, pick % 3 == 0, NewSlotMachineScene::SLOT_BTN_ROTATE,
                                          NewSlotMachineScene::SLOT_BTN_AUTO_ROTATE);
        }
        if (auto* shop = screen<ShopScene>()) return buyInTheShop(shop, pick);
        if (auto* poker = screen<NewMiniPokerScene>()) {
            if (pick % 3 == 2) return std::nullopt;
            return spinOrWatchTheAutoSpin(poker, pick % 3 == 0, NewMiniPokerScene::MINI_POKER_BTN_ROTATE,
                                          NewMiniPokerScene::MINI_POKER_BTN_AUTO_ROTATE);
        }
        return std::nullopt;
    }

    // One of the store's package tiles, or the in-app tab that shows them; the shop's other ways of
    // paying now and then.
    std::optional<bool> buyInTheShop(ShopScene* shop, int pick) {
        if (pick % 3 == 2) return std::nullopt;
        std::vector<engine::Vec2> tiles;
        for (DialogListPurchase* list : engine::NodeQuery::findAllByType<DialogListPurchase>(shop)) {
            if (!isShown(list)) continue;
            // The tiles are no controls of their own: the grid under them takes the touch.
            for (NewUIGirdViewCell* tile : engine::NodeQuery::findAllByType<NewUIGirdViewCell>(list)) {
                const engine::Vec2 centre = engine::TouchInjector::worldCentre(tile);
                if (isShown(tile) && onScreen(centre)) tiles.push_back(centre);
            }
        }
        if (!tiles.empty()) {
            tapAt(tiles[static_cast<size_t>(pick / 3) % tiles.size()]);
            return true;
        }
        for (engine::ui::ControlButton* tab : shop->getTypeTabs()) {
            if (tab->getTag() != ShopScene::kTabInApp || !isShown(tab)) continue;
            if (const std::optional<engine::Vec2> point = pointThatReaches(tab)) {
                tapAt(*point);
                return true;
            }
        }
        return std::nullopt;
    }

    // An auto spin is watched for a few spins, as a player watches the reels.
    bool spinOrWatchTheAutoSpin(engine::Node* screenNode, bool once, int spinTag, int autoSpinTag) {
        constexpr int kAutoSpinWatchFrames = 8 * 60;
        // A spin under way leaves the buttons off: the player waits for the reels.
        if (!tapTagged(screenNode, once ? spinTag : autoSpinTag)) {
            runFrames(kRecoveryPauseFrames / 2);
            return false;
        }
        if (once) return true;
        trace("watching the auto spin");
        watchFrames_ = kAutoSpinWatchFrames;
        return true;
    }

    // The benefits panel's watch button, and the ad watched to its end, as nothing else can be
    // touched while it plays; the dialog's first tab, the ads', when another is open.
    bool watchAVideoAd(FreeCoinScene* layer) {
        DialogFreeCoin* dialog = layer->getDialog();
        if (dialog == nullptr || !isShown(dialog)) return false;
        auto* benefits = dynamic_cast<BenefitsFragment*>(dialog->getPanel());
        engine::Node* watch = benefits != nullptr ? benefits->getWatchButton() : nullptr;
        if (watch != nullptr && isShown(watch)) {
            if (const std::optional<engine::Vec2> point = pointThatReaches(watch)) {
                const size_t asked = bridge_.videoAdsAsked();
                tapAt(*point);
                if (bridge_.videoAdsAsked() > asked) watchFrames_ = kAdFrames + 1;
                return true;
            }
        }
        if (dialog->getCurrentTab() != 0 && dialog->cellAt(0) != nullptr) {
            if (const std::optional<engine::Vec2> point = pointThatReaches(dialog->cellAt(0))) {
                tapAt(*point);
                return true;
            }
        }
        return headOnElsewhere(0);
    }

    // The controls of each table that play its hand, and whether each plays a raised card (a card
    // tapped, for kNoTag).
    struct HandControl {
        int tag;
        bool withACard;
    };
    static std::vector<HandControl> handControls(const std::string& table) {
        if (table == "NewGameTienLenScene")
            return {{NewGameTienLenScene::kTagPlay, true}, {NewGameTienLenScene::kTagSkip, false}};
        if (table == "NewGameCatteScene")
            return {{NewGameCatteScene::kTagPlayButton, true}, {NewGameCatteScene::kTagFoldButton, true}};
        if (table == "NewThreePairScene")
            return {{NewThreePairScene::kTagPlayCard, true}, {NewThreePairScene::kTagDrawCard, false}};
        if (table == "NewGameMauBinhScene") return {{NewGameMauBinhScene::kTagDone, false}};
        if (table == "NewGameCaoScene") return {{NewGameCaoScene::kTagFlipAllButton, false}, {kNoTag, true}};
        return {};
    }
    static constexpr int kNoTag = -1;

    // The hand played as a player plays it: one of the table's controls that play, with a card
    // raised first when it plays one and none is. With none to press (the cards still being
    // dealt, not the player's turn, the hand over), a second's wait, or the table left for another
    // place.
    bool playTheHand(int pick) {
        // The cards come a little after the table, dealt one by one: till then only what plays none.
        const bool dealt = !ownHand().empty();
        std::vector<std::pair<HandControl, engine::Vec2>> pressable;
        for (const HandControl& control : handControls(screenName())) {
            if (control.withACard && !dealt) continue;
            if (control.tag == kNoTag) {
                pressable.push_back({control, engine::Vec2()});
                continue;
            }
            for (engine::Node* node : engine::NodeQuery::findAllByTag(topScreen(), control.tag)) {
                auto* widget = dynamic_cast<engine::ui::Widget*>(node);
                if (widget == nullptr || !isShown(widget) || !widget->isEnabled()) continue;
                if (const std::optional<engine::Vec2> point = pointThatReaches(widget)) {
                    pressable.push_back({control, *point});
                }
            }
        }
        if (pressable.empty()) {
            if (pick % 4 == 1) return headOnElsewhere(pick);
            runFrames(2 * kRecoveryPauseFrames);
            return false;
        }
        const auto& [control, point] = pressable[static_cast<size_t>(pick / 4) % pressable.size()];
        if (control.tag == kNoTag || (control.withACard && !aCardIsRaised())) raiseACard(pick);
        if (control.tag != kNoTag) tapAt(point);
        return true;
    }

    // The screen drawn last, a layer over another included.
    SceneBase* topScreen() const {
        const std::vector<SceneBase*> screens = engine::NodeQuery::findAllByType<SceneBase>(running());
        return screens.empty() ? nullptr : screens.back();
    }

    // The player's own cards: those of the table's own hand shown on the screen.
    std::vector<Card*> ownHand() const {
        std::vector<Card*> hand;
        engine::Node* cardset = ownCardset();
        if (cardset == nullptr || !isShown(cardset)) return hand;
        for (Card* card : engine::NodeQuery::findAllByType<Card>(cardset)) {
            if (isShown(card) && onScreen(engine::TouchInjector::worldCentre(card))) hand.push_back(card);
        }
        return hand;
    }

    engine::Node* ownCardset() const {
        if (auto* table = screen<NewGameTienLenScene>()) return table->getCardset();
        if (auto* table = screen<NewGameCatteScene>()) return table->getHand();
        if (auto* table = screen<NewThreePairScene>()) return table->getCardset();
        if (auto* table = screen<NewGameCaoScene>()) return table->getCardset();
        if (auto* table = screen<NewGameMauBinhScene>()) return table->getCardset();
        return nullptr;
    }

    bool aCardIsRaised() const {
        const std::vector<Card*> hand = ownHand();
        return std::any_of(hand.begin(), hand.end(), [](Card* card) { return card->getUpDown(); });
    }

    // The slot's bonus game on show: its fruit boxes, then its gifts.
    static std::vector<engine::Node*> bonusBoxes(NewSlotMachineScene* slot) {
        std::vector<engine::Node*> boxes;
        for (UISlotBonusItem* box : engine::NodeQuery::findAllByType<UISlotBonusItem>(slot))
            if (isShown(box)) boxes.push_back(box);
        for (UISlotGiftItem* gift : engine::NodeQuery::findAllByType<UISlotGiftItem>(slot))
            if (isShown(gift)) boxes.push_back(gift);
        return boxes;
    }

    bool tapWhereItReaches(const std::vector<engine::Node*>& items, int pick) {
        std::vector<engine::Vec2> points;
        for (engine::Node* item : items) {
            if (const std::optional<engine::Vec2> point = pointThatReaches(item)) points.push_back(*point);
        }
        if (points.empty()) return false;
        tapAt(points[static_cast<size_t>(pick) % points.size()]);
        return true;
    }

    // A card of the player's own hand tapped: raised before it is played, or turned at Cào.
    void raiseACard(int pick) {
        const std::vector<Card*> hand = ownHand();
        if (!hand.empty()) tapAt(engine::TouchInjector::worldCentre(hand[static_cast<size_t>(pick / 4) % hand.size()]));
    }

    // A side, a quick bet and the bet button, as a player stakes in a hurry.
    bool stakeAtTaiXiu(TaiXiuDialog* window, int pick) {
        const int side = pick % 2 == 0 ? TaiXiuBoard::kTagTaiSelect : TaiXiuBoard::kTagXiuSelect;
        const int amount =
            TaiXiuBoard::kQuickBetTags[static_cast<size_t>(pick / 2) % std::size(TaiXiuBoard::kQuickBetTags)];
        bool tapped = false;
        for (int tag : {side, amount, TaiXiuBoard::kTagBet}) {
            engine::Node* control = engine::NodeQuery::findByTag(window, tag);
            if (control == nullptr || !isShown(control) ||
                !reaches(engine::TouchInjector::worldCentre(control), control))
                continue;
            tapAt(engine::TouchInjector::worldCentre(control));
            tapped = true;
        }
        if (!tapped) runFrames(1);
        return tapped;
    }

    bool headFor(NewMainScene* lobby, int pick) {
        const std::vector<Heading> all = headings();
        int total = 0;
        for (const Heading& heading : all) total += heading.weight;
        int left = pick % total;
        Heading chosen = all.front();
        for (const Heading& heading : all) {
            if (left < heading.weight) {
                chosen = heading;
                break;
            }
            left -= heading.weight;
        }
        engine::Node* target = nullptr;
        switch (chosen.place) {
            case Place::Game:
                return headForGame(chosen.game);
            case Place::TaiXiu:
                for (AnimatedCursor* floating : engine::NodeQuery::findAllByType<AnimatedCursor>(running()))
                    target = floating->getChildByTag(AnimatedCursor::kTagIcon);
                break;
            case Place::Shop:
                target = lobby->getGoldPanel();
                break;
            case Place::FreeCoins:
                target = lobby->getChildByTag(NewMainScene::kTagMainScene_BtnFreeCoin);
                break;
        }
        if (target == nullptr || !isShown(target) || !onScreen(engine::TouchInjector::worldCentre(target))) {
            runFrames(1);
            return false;
        }
        tapAt(engine::TouchInjector::worldCentre(target));
        return true;
    }

    // Swipes to the game's page as a player would, then taps its icon.
    bool headForGame(int game) {
        constexpr int kMostSwipes = 3;
        for (int swipe = 0; swipe <= kMostSwipes; ++swipe) {
            // A swipe runs frames, in which the lobby may have gone.
            NewMainScene* lobby = bareLobby();
            if (lobby == nullptr) break;
            engine::Node* icon = nullptr;
            for (engine::Node* page : lobby->getPageView()->getPages()) {
                if (engine::Node* found = page->getChildByTag(game); found != nullptr && isShown(found)) icon = found;
            }
            if (icon == nullptr) break;
            if (const std::optional<engine::Vec2> point = pointThatReaches(icon)) {
                tapAt(*point);
                return true;
            }
            const engine::Vec2 centre = engine::TouchInjector::worldCentre(icon);
            // A swipe across the pages, along the icon's row, towards its page.
            engine::ui::PageView* pages = lobby->getPageView();
            const float middle = engine::TouchInjector::worldCentre(pages).x;
            const float reach = pages->getContentSize().width * pages->getScaleX() * 0.4f;
            const float towards = centre.x > middle ? -1.0f : 1.0f;
            trace("towards a game on another page");
            drag(engine::Vec2(middle - towards * reach, centre.y), engine::Vec2(middle + towards * reach, centre.y));
            runFrames(kRecoveryPauseFrames / 2);
        }
        runFrames(1);
        return false;
    }

    bool tapTagged(engine::Node* screenNode, int tag) {
        for (engine::Node* node : engine::NodeQuery::findAllByTag(screenNode, tag)) {
            auto* widget = dynamic_cast<engine::ui::Widget*>(node);
            if (widget == nullptr || !isShown(widget) || !widget->isEnabled()) continue;
            tapAt(engine::TouchInjector::worldCentre(widget));
            return true;
        }
        runFrames(1);
        return false;
    }

    std::optional<engine::Vec2> controlAt(int pick) {
        const std::vector<Control> controls = controlsUnder(running());
        if (controls.empty()) return std::nullopt;
        return controls[static_cast<size_t>(pick) % controls.size()].centre;
    }

    void sendAway(int frames) {
        app.onEnterBackground();
        away_ = true;
        runFrames(frames);
        app.onEnterForeground();
        away_ = false;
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
            // The store reports its receipts by itself, late and again, not for a touch; a watched ad's
            // completion comes from the host, and may wait for its watcher's next log-in.
            if (isStoreReceiptVerification(requests[k]) || isVideoAdClaim(requests[k])) continue;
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
        // Covered (the floating Tài Xỉu button over it), the icon waits for a way back to clear it.
        const std::optional<engine::Vec2> reachable = onScreen(centre) ? pointThatReaches(icon) : std::nullopt;
        if (onScreen(centre) && !reachable) return false;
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
        tapAt(*reachable);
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
        // A way applies only where a tap on its point reaches its control: nothing drawn above it
        // takes the touch there.
        const auto tapWay = [this, &ways](const std::string& name, engine::Node* node) {
            if (node == nullptr || !isShown(node) || !onScreen(engine::TouchInjector::worldCentre(node))) return;
            const engine::Vec2 centre = engine::TouchInjector::worldCentre(node);
            if (!reaches(centre, node)) return;
            ways.push_back({name, [this, centre] { tapAt(centre); }});
        };
        if (screen<NewLoginScene>() != nullptr) {
            ways.push_back({"the guest log-in", [this] { tapGuestButton(); }});
        }
        for (TaiXiuHistory* history : engine::NodeQuery::findAllByType<TaiXiuHistory>(running())) {
            if (history->getPanelImage() != nullptr) {
                tapWay("the Tài Xỉu history's cross",
                       history->getPanelImage()->getChildByTag(TaiXiuHistory::kTagCloseButton));
            }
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
        if (auto* slot = screen<NewSlotMachineScene>()) {
            for (engine::Node* stop :
                 engine::NodeQuery::findAllByTag(slot, NewSlotMachineScene::SLOT_BTN_STOP_AUTO_ROTATE))
                if (dynamic_cast<engine::ui::Widget*>(stop) != nullptr) tapWay("STOP under auto spin", stop);
            // The bonus game keeps the player on the slot machine until its boxes are picked: with
            // nothing over them, that is the way.
            std::vector<WayBack> boxWays;
            for (engine::Node* box : bonusBoxes(slot)) {
                const std::optional<engine::Vec2> point = pointThatReaches(box);
                if (point) boxWays.push_back({"a box of the slot's bonus game", [this, at = *point] { tapAt(at); }});
            }
            if (!boxWays.empty() && topDialog(running()) == nullptr) return boxWays;
            ways.insert(ways.end(), boxWays.begin(), boxWays.end());
        }
        if (auto* poker = screen<NewMiniPokerScene>()) {
            for (engine::Node* stop :
                 engine::NodeQuery::findAllByTag(poker, NewMiniPokerScene::MINI_POKER_BTN_STOP_AUTO_ROTATE))
                if (dynamic_cast<engine::ui::Widget*>(stop) != nullptr) tapWay("STOP under auto spin", stop);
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
            takenLogIns_.keepListening();
            noteTheLineOfTakenReceipts();
            // The wall clock keeps engine time too, so how long the application was away is the
            // script's, not the machine's.
            engine::WallClock::set(kStartMillis + frames.framesRun() * 1000 / 60);
            closeFacebookSheets();
            handOverStorePurchases();
            finishVideoAds();
            refuseOneConnection();
            settleTheWire();
            ++framesOn_[screenName()];
            if (framesOn_[screenName()] == 1) reached_.push_back(screenName());
        }
    }

    // The store's sheet, once opened, is closed with a purchase: its receipt, one of its own, is
    // handed to the client a little later; for the careless player's store 0.5 s to 60 s later,
    // and now and then once more later still, as a store re-delivers.
    void handOverStorePurchases() {
        for (; storeSheetsSeen_ < bridge_.storePurchasesAsked(); ++storeSheetsSeen_) {
            const std::string receipt =
                "receipt-" + std::to_string(GetParam().seed) + "-" + std::to_string(storeSheetsSeen_ + 1);
            receiptsBy_[receipt] = accountNow();
            receiptsInPressOrder_.push_back(receipt);
            scheduleReceipt(receipt);
        }
        while (!receiptsDue_.empty() && receiptsDue_.begin()->first <= static_cast<long>(frames.framesRun())) {
            const std::string receipt = receiptsDue_.begin()->second;
            receiptsDue_.erase(receiptsDue_.begin());
            const bool again = receiptHandedAt_.count(receipt) != 0;
            if (!again) {
                receiptHandedAt_[receipt] = demo_.requests().size();
                receiptsNotYetTaken_.push_back(receipt);
                matchToTheNewestWaitingPress(receipt);
            }
            if (!again && GetParam().careless() && hostDraw_() % kRedeliveredOneIn == 0) {
                scheduleReceipt(receipt);
                ++redelivered_;
            }
            trace("the store hands over " + receipt + (again ? " again" : ""));
            host::HostLink::receiveChannelMessage("receivetransaction",
                                                  host::ChannelParams().add(SessionOwner::kReceiptKey, receipt));
        }
    }

    // The client takes a receipt the host handed over in its next frame in the foreground: whether
    // its line was up then decides whether the account logged in could be given it at once.
    void noteTheLineOfTakenReceipts() {
        if (away_) return;
        for (const std::string& receipt : receiptsNotYetTaken_) takenOnALine_[receipt] = desktop->isConnected();
        receiptsNotYetTaken_.clear();
    }

    // The host's report names only the receipt, and the client gives a new one to the newest press
    // still waiting for one: a purchase the store completes after a newer press of another account
    // goes to that account, and the newer purchase's receipt, coming later, to the older press.
    // Nothing on the device tells them apart.
    void matchToTheNewestWaitingPress(const std::string& receipt) {
        for (auto press = receiptsInPressOrder_.rbegin(); press != receiptsInPressOrder_.rend(); ++press) {
            if (!matchedPresses_.insert(*press).second) continue;
            if (receiptsBy_.at(*press) != receiptsBy_.at(receipt)) givenToAnotherAccountsPress_.insert(receipt);
            return;
        }
    }

    void scheduleReceipt(const std::string& receipt) {
        constexpr long kLateFrom = 30;
        constexpr long kLateTo = 60 * 60;
        const long late = GetParam().careless() ? std::uniform_int_distribution<long>(kLateFrom, kLateTo)(hostDraw_)
                                                : static_cast<long>(kStoreSheetFrames);
        receiptsDue_.emplace(static_cast<long>(frames.framesRun()) + late, receipt);
    }

    // The careless player watches every video ad the client opens to its end, a few seconds later.
    void finishVideoAds() {
        if (!GetParam().careless()) return;
        for (; videoAdsSeen_ < bridge_.videoAdsAsked(); ++videoAdsSeen_) {
            adsDue_.push_back(static_cast<long>(frames.framesRun()) + kAdFrames);
        }
        while (!adsDue_.empty() && adsDue_.front() <= static_cast<long>(frames.framesRun())) {
            adsDue_.erase(adsDue_.begin());
            ++adsWatched_;
            trace("a video ad watched to its end");
            ads::AdsHelper::shared().completeVideoAd();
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
    // The receipts to hand over, by frame; several may fall due in one frame.
    std::multimap<long, std::string> receiptsDue_;
    // Each receipt's buyer: the account logged in when the store's sheet was asked for.
    std::map<std::string, int> receiptsBy_;
    std::vector<std::string> receiptsInPressOrder_;
    std::vector<std::string> receiptsNotYetTaken_;
    std::map<std::string, bool> takenOnALine_;
    TakenLogIns takenLogIns_{[this] { return demo_.requests().size(); }, [this] { return desktop->isConnected(); }};
    // The application is in the background: what the host hands over waits for its return.
    bool away_ = false;
    // The presses the client has matched a receipt to, and the receipts it matched to another
    // account's press.
    std::set<std::string> matchedPresses_;
    std::set<std::string> givenToAnotherAccountsPress_;
    // Each receipt's first hand-over, as the number of requests the server had read by then.
    std::map<std::string, size_t> receiptHandedAt_;
    // The careless player's host: when the store reports, whether it re-delivers.
    std::mt19937 hostDraw_{GetParam().seed ^ 0x51edu};
    size_t videoAdsSeen_ = 0;
    std::vector<long> adsDue_;
    size_t adsWatched_ = 0;
    bool refusing_ = false;
    int redelivered_ = 0;
    int calls_ = 0;
    size_t refusingFrom_ = 0;
    // The frames the player watches what the step started.
    int watchFrames_ = 0;
    // Spending kinds the play reached that the requests do not tell: an auto spin's timed spin.
    uint32_t reachedBesides_ = 0;
    std::map<std::string, int> notTellableApart_;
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
    playAndCheck();
}

INSTANTIATE_TEST_SUITE_P(RandomPlay, RandomPlayTest, ::testing::ValuesIn(casesToPlay(Suite::Tapper)), caseName);

// The same road over a network and server that delay, repeat, omit and reorder answers.
using RandomPlayMischiefTest = RandomPlayTest;

TEST_P(RandomPlayMischiefTest, APlayerOnABadNetworkStillGetsBackToTheLobbyAndEveryBalanceIsTheLastStated) {
    playAndCheck();
}

INSTANTIATE_TEST_SUITE_P(RandomPlayMischief, RandomPlayMischiefTest, ::testing::ValuesIn(casesToPlay(Suite::Mischief)),
                         caseName);

// The careless player on one device with two accounts, a store that reports late and re-delivers,
// and calls that lose the line.
using RandomPlayCarelessTest = RandomPlayTest;

TEST_P(RandomPlayCarelessTest, EachAccountKeepsItsOwnMoneyAndEveryReceiptIsVerifiedInItsBuyersName) { playAndCheck(); }

INSTANTIATE_TEST_SUITE_P(RandomPlayCareless, RandomPlayCarelessTest, ::testing::ValuesIn(casesToPlay(Suite::Careless)),
                         caseName);

// The careless player over a network whose answers of different kinds also cross, come cut off
// mid-burst and stall.
using RandomPlayCrossingTest = RandomPlayTest;

TEST_P(RandomPlayCrossingTest, AnswersCrossingStillLeaveEachAccountTheLastStatedBalances) { playAndCheck(); }

INSTANTIATE_TEST_SUITE_P(RandomPlayCrossing, RandomPlayCrossingTest, ::testing::ValuesIn(casesToPlay(Suite::Crossing)),
                         caseName);

}  // namespace
