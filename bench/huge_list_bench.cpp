// One answer of 10,000 entries for each screen whose list the server sizes: the engine-thread time
// to take it in (from the delivery until the screen shows it) and to leave the screen (the frame
// that takes it down). Goal: under 50 ms each. Building the answer and opening the screen happen
// outside the timing; the take-in is the benchmark's time, the leave its `leave_ms` counter.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>

#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "Controller/NewMiniPokerController/NewMiniPokerController.h"
#include "Controller/NewSlotMachineController/NewSlotMachineController.h"
#include "Utils/Utility.h"
#include "chat.pb.h"
#include "common.pb.h"
#include "dravo.pb.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/NodeQuery.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TouchInjector.h"
#include "event.pb.h"
#include "freemoney.pb.h"
#include "games/GameTable.h"
#include "games/NewBoardListScene.h"
#include "host/ProtectedStore.h"
#include "minigame.pb.h"
#include "minigames/minipoker/MiniPokerRewardCell.h"
#include "minigames/minipoker/NewMiniPokerScene.h"
#include "minigames/slotmachine/NewSlotMachineScene.h"
#include "minigames/taixiu/Clock.h"
#include "minigames/taixiu/TaiXiuDialog.h"
#include "minipoker.pb.h"
#include "payment.pb.h"
#include "player.pb.h"
#include "scenes/Main/NewMainScene.h"
#include "scenes/rewards/FreeCoinScene.h"
#include "scenes/rewards/NewGameEventScene.h"
#include "scenes/social/MyFriendScene.h"
#include "scenes/social/NewRankingScene.h"
#include "slotmachine.pb.h"
#include "support/AcceptedLogIn.h"
#include "support/BuildFolders.h"
#include "support/ClientHarness.h"
#include "support/EngineScope.h"
#include "support/LanguageTables.h"
#include "support/ServerMessages.h"
#include "support/TempFolder.h"
#include "tl.pb.h"

namespace {

// Each benchmark here hands measure() a function that opens a screen and one that builds a
// protobuf answer with 10,000 entries in its lists. For each iteration measure() opens the screen,
// sends the serialized answer through the test host into one engine frame, runs an optional
// follow-up step, then replaces the screen with an empty scene. All of them share one Lobby, whose
// constructor sets up the engine, connects and logs in, so it must exist before any scene is
// opened. The slot machine and Mini Poker also tap their spin button beforehand and step frames
// until a chosen display step, counted in framesStepped.
constexpr int kEntries = 10000;
constexpr float kFrame = 1.0f / 60.0f;
// The user id the client logs in with. The refund answer ends with this id, so both places must
// use the same constant.
constexpr int kMe = 4242;
// Given to Iterations(), so it is the number of loop passes averaged into one result, not the
// library's own repetitions. A fixed count stops the library from running the costly untimed
// set-up again and again until enough manual time has added up.
constexpr int kRepetitions = 3;

// The client on a test host, logged in, with the placeholder art on the search path. The client's
// controllers live for the process, so the benchmarks share one lobby made on first use.
class Lobby {
public:
    // The order matters: storage paths first, then the view and language, then the art, then a
    // running scene, and only then the connection and the login, because deliver() steps a frame
    // and a frame needs the engine ready.
    Lobby() {
        // Settings and protected data go to the temporary folder, so a run neither reads nor
        // changes files kept elsewhere.
        engine::Settings::getInstance()->setFilePath(folder.path() + "settings.xml");
        host::ProtectedStore::shared().setPath(folder.path() + "protected");
        engine::Director* director = engine::Director::getInstance();
        // The frame and the design resolution have the same size, so the view scales by 1, in line
        // with the height ratio of 1 set below.
        director->setFrameSize(engine::Size(960, 640));
        director->setDesignResolutionSize(960, 640, engine::ResolutionPolicy::NoBorder);
        Utility::setHeightRatio(1.0f);
        LanguageTables::useShipped(2);
        // Must come before the sheets are loaded, as they are named by paths relative to a search
        // folder.
        engine::FileUtils::getInstance()->addSearchPath(BuildFolders::artFolder(), true);
        for (const char* sheet : {"Buttons/Buttton.plist", "Image/General.plist", "Image/dialog.plist",
                                  "New_Dialog/dialog.plist", "New_Main_Scene/main_scene.plist"}) {
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
        }
        // An empty scene gives the director something to run, so that the frames stepped by
        // deliver() and the later replaceScene() have a scene to work on.
        director->runWithScene(engine::Scene::create());
        client.connect();
        deliver(ServerMessages::envelope(LOGIN_CMD, AcceptedLogIn(kMe).freeMoney(5000).paidMoney(70).message()));
        // The room list answer is sent under TL_CMD, so the room controller and the current game
        // are set to the same command before any benchmark runs.
        GameTable::createRoomController(TL_CMD);
        NewGameCoreController::getInstance()->setGameType(TL_CMD);
    }

    // The frame is part of the delivery: a timed call to deliver() covers both the hand-over by
    // the host and one whole engine frame.
    void deliver(const std::string& envelope) {
        client.host().deliverEnvelope(envelope);
        frame();
    }
    static void frame() { engine::Director::getInstance()->mainLoop(kFrame); }
    static void frames(int count) {
        for (int i = 0; i < count; ++i) frame();
    }
    // The screen's scene replaces the running one at once.
    static void open(engine::Scene* scene) {
        engine::Director::getInstance()->replaceScene(scene);
        frame();
    }
    template <class Screen>
    static Screen* running() {
        return engine::NodeQuery::findByType<Screen>(engine::Director::getInstance()->getRunningScene());
    }

    // First: the client's log lines would cost more than what is measured.
    engine::Log::Sink quiet = engine::Log::setSink([](const std::string&) {});
    // Members are made in the order they are declared, and all of them before the constructor's
    // body, which needs the folder's path and the client. Keep the engine scope ahead of the
    // client when adding members.
    EngineScope scope;
    TempFolder folder;
    ClientHarness client;
};

Lobby& lobby() {
    // Allocated once and never deleted, so no teardown of the client runs among the static
    // destructors at exit.
    static Lobby* shared = new Lobby();
    return *shared;
}

// What one benchmark does: make the screen and the answer (untimed), then take the answer in.
struct ListCase {
    std::function<void()> openScreen;
    std::function<std::string()> answer;
    // What follows the delivery before the list shows (opening a screen that shows a kept list).
    std::function<void()> afterDelivery = [] {};
};

double millisecondsBetween(std::chrono::steady_clock::time_point begin, std::chrono::steady_clock::time_point end) {
    return std::chrono::duration<double, std::milli>(end - begin).count();
}

void measure(benchmark::State& state, const ListCase& listCase) {
    // Called before the loop, so the first benchmark to run pays for the login outside any timed
    // span, and the engine is ready when openScreen() runs.
    Lobby& shared = lobby();
    double leaving = 0.0;
    for (auto _ : state) {
        listCase.openScreen();
        // Built and serialized before the clock is read; the string is also freed after the last
        // reading, at the end of the pass.
        const std::string envelope = listCase.answer();
        const auto begin = std::chrono::steady_clock::now();
        shared.deliver(envelope);
        listCase.afterDelivery();
        const auto taken = std::chrono::steady_clock::now();
        // Opening an empty scene makes the frame that takes the measured screen down, and leaves
        // the same plain starting point for the next pass.
        Lobby::open(engine::Scene::create());
        const auto left = std::chrono::steady_clock::now();
        // The library wants seconds: a take-in of 42 ms is passed as 0.042. The value is used
        // because the benchmarks are registered with UseManualTime().
        state.SetIterationTime(millisecondsBetween(begin, taken) / 1000.0);
        leaving += millisecondsBetween(taken, left);
    }
    // kAvgIterations divides the sum by the number of passes: leaves of 10, 12 and 14 ms add up to
    // 36 and are reported as 12.
    state.counters["leave_ms"] = benchmark::Counter(leaving, benchmark::Counter::kAvgIterations);
}

std::string roomList() { return ServerMessages::envelope(TL_CMD, ServerMessages::roomList(FREE_MONEY, kEntries, 100)); }

std::string ranking() {
    PlayerMessage answer;
    answer.set_command(GET_TOP_PLAYER);
    TopPlayerMessage* top = answer.mutable_topplayer();
    top->set_typetop(0);
    for (int i = 0; i < kEntries; ++i) {
        FriendInfo* info = top->add_lstplayer();
        // The ids run from 1000 to 10999 and so include the logged-in player: i = 3242 gives id
        // 4242, at rank 3243 with 996758 in free money. Money falls as the rank number grows, so
        // the list arrives already sorted.
        info->set_userid(1000 + i);
        info->set_username("player" + std::to_string(i));
        info->set_rank(i + 1);
        info->set_free_money(1000000 - i);
    }
    return ServerMessages::envelope(PLAYER_CMD, answer);
}

std::string friends() {
    PlayerMessage answer;
    answer.set_command(GET_FRIEND_LIST);
    FriendListMessage* list = answer.mutable_friendlistmessage();
    list->set_isonline(true);
    for (int i = 0; i < kEntries; ++i) {
        FriendInfo* info = list->add_friends();
        info->set_userid(1000 + i);
        info->set_username("friend" + std::to_string(i));
        // Even entries are online and odd ones offline, so the list holds 5,000 of each, mixed
        // throughout.
        info->set_isonline(i % 2 == 0);
        info->set_free_money(5000);
    }
    return ServerMessages::envelope(PLAYER_CMD, answer);
}

std::string packages() {
    PaymentMessage answer;
    answer.set_command(GET_PACKAGE_INFO);
    GetPackageInfoResponse* shop = answer.mutable_packageinforesponse();
    for (int i = 0; i < kEntries; ++i) {
        PackageInfo* info = shop->add_packageinfo();
        info->set_packageid("p" + std::to_string(i));
        info->set_packagename("package " + std::to_string(i));
        // The type and telco are the same for all packages, so grouping by either one still leaves
        // a single group of 10,000.
        info->set_type(INAPP_CONSUMABLE);
        info->set_telco(VTT);
        info->set_price("10.000");
        info->set_exchangeprice(50000);
    }
    return ServerMessages::envelope(PAYMENT_CMD, answer);
}

std::string betHistory() {
    MiniGameMessage answer;
    answer.set_command(TAIXIU_HISTORY);
    for (int i = 0; i < kEntries; ++i) {
        MiniGameHistory* entry = answer.add_history();
        entry->set_session(std::to_string(100000 + i));
        // The bet type has a period of 2 and the result a period of 3, so the six pairings come
        // round every 6 entries.
        entry->set_bettype(i % 2);
        entry->set_betmoney(1000);
        entry->set_result(i % 3);
    }
    return ServerMessages::envelope(MINI_GAME_CMD, answer);
}

std::string chart() {
    MiniGameMessage answer;
    answer.set_command(TAIXIU_CHART);
    for (int i = 0; i < kEntries; ++i) {
        MiniChart* entry = answer.add_chart();
        entry->set_session(std::to_string(100000 + i));
        entry->set_result(i % 2);
        // The dice are the three lowest base-6 digits of i, each plus 1, so they stay within 1 to
        // 6 and all 216 throws appear before they repeat. For i = 100 the digits are 4, 4 and 2,
        // giving the dice 5, 5 and 3.
        for (int die : {1 + i % 6, 1 + (i / 6) % 6, 1 + (i / 36) % 6}) entry->add_dicevalue(die);
    }
    return ServerMessages::envelope(MINI_GAME_CMD, answer);
}

// Tài Xỉu's balancing and result answers: the refunds are searched whole for the player, who is
// listed last; the result lists far more dice and bets than a round has.
std::string taiXiuRefunds() {
    MiniGameMessage answer;
    answer.set_command(TAIXIU_CANCUA);
    MiniGameCanCua* balancing = answer.mutable_cancua();
    for (int i = 0; i < kEntries; ++i) {
        balancing->add_lstuseridrefund(i == kEntries - 1 ? kMe : 1000 + i);
        // Added in step with the ids, so both lists have the same length and an index means the
        // same entry in each.
        balancing->add_lstmoneyrefund(500);
    }
    return ServerMessages::envelope(MINI_GAME_CMD, answer);
}

std::string taiXiuResult() {
    MiniGameMessage answer;
    answer.set_command(TAIXIU_RESULT);
    MiniGameResultMessage* result = answer.mutable_resultmsg();
    for (int i = 0; i < kEntries; ++i) {
        result->add_dicevalue(1 + i % 6);
        result->add_betdata(1000);
    }
    return ServerMessages::envelope(MINI_GAME_CMD, answer);
}

std::string chatHistory() {
    ChatMessage answer;
    answer.set_command(CHAT_BOX_OPEN);
    ChatBoxOpen* opened = answer.mutable_openchat();
    opened->set_moduleid(1);
    for (int i = 0; i < kEntries; ++i) {
        ChatBoxInfo* line = opened->add_history();
        line->set_user("player" + std::to_string(i));
        line->set_msg("line " + std::to_string(i));
    }
    return ServerMessages::envelope(CHAT_CMD, answer);
}

std::string events() {
    EventMessage answer;
    answer.set_command(GET_LIST_EVENT);
    for (int i = 0; i < kEntries; ++i) {
        // mutable_getevents() creates the submessage on the first pass and returns that same one
        // afterwards, so the events gather in one list. Ids start at 1, which keeps 0, the
        // protobuf default, out of it.
        EventInfo* event = answer.mutable_getevents()->add_events();
        event->set_id(i + 1);
        event->set_name("event " + std::to_string(i));
        event->set_type(DISPLAY_FULL);
    }
    return ServerMessages::envelope(EVENT_CMD, answer);
}

std::string freeCoinTabs() {
    FreeCoinMessage answer;
    answer.set_command(GET_LIST_FREE_MONEY_INFO);
    GetListFreeMoneyInfoRespone* tabs = answer.mutable_getlistfreemoneyresponse();
    for (int i = 0; i < kEntries; ++i) tabs->add_status(true);
    tabs->set_maxvideoads(5);
    tabs->set_currentwatchedvideoads(0);
    tabs->set_timedelaywatchvideoads(0);
    return ServerMessages::envelope(FREE_COIN_CMD, answer);
}

std::string gameList() {
    PlayerMessage answer;
    answer.set_command(GET_LIST_GAME);
    // Only two different ids alternate, so the answer is long through repetition: 5,000 of each.
    for (int i = 0; i < kEntries; ++i) answer.mutable_listgame()->add_gameids(i % 2 == 0 ? TL_CMD : MB_CMD);
    return ServerMessages::envelope(PLAYER_CMD, answer);
}

void openMain() { Lobby::open(NewMainScene::scene()); }

// The main screen with the Tài Xỉu window open on it.
void openTaiXiu() {
    openMain();
    // The result is dropped; the call is there so that the shared clock exists before the window
    // is shown.
    Clock::getInstance();
    TaiXiuDialog::getInstance()->setVisible(true);
    Lobby::frame();
}

void BM_RoomListOfTenThousandBets(benchmark::State& state) {
    measure(state, {[] { Lobby::open(NewBoardListScene::scene()); }, roomList});
}
void BM_RankingOfTenThousandPlayers(benchmark::State& state) {
    measure(state, {[] { Lobby::open(NewRankingScene::scene()); }, ranking});
}
void BM_FriendListOfTenThousandFriends(benchmark::State& state) {
    measure(state, {[] { Lobby::open(MyFriendScene::scene()); }, friends});
}
void BM_ShopListOfTenThousandPackages(benchmark::State& state) {
    measure(state, {[] {
                        openMain();
                        Lobby::running<NewMainScene>()->eventShop();
                        // Thirty frames of 1/60 s give the shop half a second of engine time to
                        // open before the answer is built, all of it untimed.
                        Lobby::frames(30);
                    },
                    packages});
}
void BM_TaiXiuBetHistoryListOfTenThousandBets(benchmark::State& state) { measure(state, {openTaiXiu, betHistory}); }
void BM_TaiXiuChatHistoryListOfTenThousandLines(benchmark::State& state) { measure(state, {openTaiXiu, chatHistory}); }
void BM_TaiXiuChartListOfTenThousandRounds(benchmark::State& state) { measure(state, {openTaiXiu, chart}); }
void BM_TaiXiuRefundListOfTenThousandPlayers(benchmark::State& state) { measure(state, {openTaiXiu, taiXiuRefunds}); }
void BM_TaiXiuResultListingTenThousandBets(benchmark::State& state) { measure(state, {openTaiXiu, taiXiuResult}); }
void BM_EventListOfTenThousandEvents(benchmark::State& state) {
    // The events arrive while the main screen is up, and the event screen is opened afterwards.
    // Its take-in time therefore includes making that scene and stepping its first frame.
    measure(state, {openMain, events, [] { Lobby::open(NewGameEventScene::scene()); }});
}
void BM_FreeCoinTabListOfTenThousandTabs(benchmark::State& state) {
    measure(state, {openMain, freeCoinTabs, [] {
                        // The dialog is added to the main scene instead of replacing it, so it
                        // goes away with that scene when measure() opens the empty one.
                        Lobby::running<NewMainScene>()->addChild(FreeCoinScene::create(), SceneBase::kZOrderDialog);
                        Lobby::frame();
                    }});
}
void BM_GameListOfTenThousandIds(benchmark::State& state) { measure(state, {openMain, gameList}); }

// ---- The slot machine and Mini Poker: one spin answer of 10,000 entries in each list, timed from
// its delivery until the screen reaches the step that shows what the lists hold: the slot's final
// step (after the reels and the winning lines) and Mini Poker's card step (after the reels). ----

// Frames of engine time one answer may take before the benchmark stops waiting for its step.
constexpr int kDisplayFrames = 60 * 60 * 60 * 3;

// The frames stepped so far, for the engine time the answer's display took.
int framesStepped = 0;

// Steps frames until `reached` holds, or kDisplayFrames have gone.
void stepUntil(const std::function<bool()>& reached) {
    // The condition is tested before each frame, so nothing is stepped if it already holds. At the
    // limit of 648,000 frames the loop just ends, which shows up as an engine_s near 10,800 for
    // that pass.
    for (int frame = 0; frame < kDisplayFrames && !reached(); ++frame) {
        Lobby::frame();
        ++framesStepped;
    }
}

// Reports the engine time from the delivery to the step, in seconds of the engine's clock.
void measureDisplay(benchmark::State& state, const ListCase& listCase) {
    // The counter is shared by both display benchmarks, so it starts again from zero here. Only
    // stepUntil() adds to it: the frame inside deliver() is not included.
    framesStepped = 0;
    measure(state, listCase);
    state.counters["engine_s"] = benchmark::Counter(framesStepped * kFrame, benchmark::Counter::kAvgIterations);
}

// Looks at direct children only and returns the first match, or nullptr if there is none.
engine::Node* childTagged(engine::Node* parent, int tag) {
    for (engine::Node* child : parent->getChildren()) {
        if (child->getTag() == tag) return child;
    }
    return nullptr;
}

void openSlotAndSpin() {
    // The controller hears the data only once it listens.
    NewSlotMachineController::getInstance();
    SlotMachineMessage data;
    data.set_command(SLM_GET_DATA);
    data.mutable_getdatamsg()->add_moneytype(FREE_MONEY);
    data.mutable_getdatamsg()->add_betmoney(100);
    data.mutable_getdatamsg()->add_currentjackpot(100000);
    // The bet data goes out before the scene is made, and the tap comes last, so the spin is
    // already asked for when measure() delivers the result.
    lobby().deliver(ServerMessages::envelope(SLOT_MACHINE_CMD, data));
    Lobby::open(NewSlotMachineScene::scene());
    engine::TouchInjector::tap(
        childTagged(Lobby::running<NewSlotMachineScene>(), NewSlotMachineScene::SLOT_BTN_ROTATE));
}

std::string slotResult() {
    SlotMachineMessage answer;
    answer.set_command(SLM_RESULT);
    SlotMachineResultMessage* result = answer.mutable_resultmsg();
    for (int i = 0; i < kEntries; ++i) {
        SlotMachineResultInfo* spin = result->add_result();
        // Only the paid spin is shown up to its final step: its lists hold the 10,000 entries.
        if (i > 0) continue;
        for (int entry = 0; entry < kEntries; ++entry) {
            spin->add_linewin(entry % 25);
            spin->add_moneywin(1);
            spin->add_resultindex(entry % 11);
            for (auto* strip : {spin->mutable_col1(), spin->mutable_col2(), spin->mutable_col3(), spin->mutable_col4(),
                                spin->mutable_col5()}) {
                strip->Add(entry % 11);
            }
        }
    }
    for (int i = 0; i < kEntries; ++i) result->add_itemminigame(CHERRY);
    return ServerMessages::envelope(SLOT_MACHINE_CMD, answer);
}

void untilSlotFinalStep() {
    // This runs in the timed span, including the search for the scene before each frame, so keep
    // it cheap. A spin whose win stayed 0 would run to the frame limit.
    stepUntil([] { return Lobby::running<NewSlotMachineScene>()->getSpinWin() != 0; });
}

void openMiniPokerAndSpin() {
    NewMiniPokerController::getInstance();
    MiniPokerMessage data;
    data.set_command(MP_GET_DATA);
    MiniPokerReward* reward = data.mutable_getdatamsg()->add_rewards();
    reward->set_moneytype(FREE_MONEY);
    reward->set_betmoney(100);
    lobby().deliver(ServerMessages::envelope(MINI_POKER_CMD, data));
    Lobby::open(NewMiniPokerScene::scene());
    engine::TouchInjector::tap(
        engine::NodeQuery::findByTag(Lobby::running<NewMiniPokerScene>(), NewMiniPokerScene::MINI_POKER_BTN_ROTATE));
}

std::string miniPokerResult() {
    MiniPokerMessage answer;
    answer.set_command(MP_RESULT);
    MiniPokerResultMessage* result = answer.mutable_resultmsg();
    // Tied to untilMiniPokerCardStep(), which waits for row 3 of the pay table to blink; check
    // that row again if this type changes.
    result->set_type(MP_SANH);
    result->set_winmoney(500);
    for (int i = 0; i < kEntries; ++i) {
        result->add_result(i % 52);
        // 7 shares no factor with 52, so the highlights also go through all 52 values, but in
        // another order than the cards: 0, 7, 14 and so on to 49, then 4.
        result->add_highlight((i * 7) % 52);
    }
    return ServerMessages::envelope(MINI_POKER_CMD, answer);
}

void untilMiniPokerCardStep() {
    stepUntil([] {
        const std::vector<MiniPokerRewardCell*>& rows = Lobby::running<NewMiniPokerScene>()->getPayTable();
        // The size is tested first, so a pay table with fewer than four rows counts as not reached
        // yet and is never indexed out of range.
        return rows.size() > 3 && rows[3]->isScheduled("reward_blink");
    });
}

void BM_SlotResultOfTenThousandEntriesPerList(benchmark::State& state) {
    measureDisplay(state, {openSlotAndSpin, slotResult, untilSlotFinalStep});
}
void BM_MiniPokerResultOfTenThousandCardsAndHighlights(benchmark::State& state) {
    measureDisplay(state, {openMiniPokerAndSpin, miniPokerResult, untilMiniPokerCardStep});
}

}  // namespace

// UseManualTime() here and below makes the library report what measure() passes to
// SetIterationTime(); without it the untimed set-up would be counted as well.
BENCHMARK(BM_RoomListOfTenThousandBets)->UseManualTime()->Iterations(kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RankingOfTenThousandPlayers)->UseManualTime()->Iterations(kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FriendListOfTenThousandFriends)->UseManualTime()->Iterations(kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShopListOfTenThousandPackages)->UseManualTime()->Iterations(kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TaiXiuBetHistoryListOfTenThousandBets)
    ->UseManualTime()
    ->Iterations(kRepetitions)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TaiXiuChatHistoryListOfTenThousandLines)
    ->UseManualTime()
    ->Iterations(kRepetitions)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TaiXiuChartListOfTenThousandRounds)
    ->UseManualTime()
    ->Iterations(kRepetitions)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TaiXiuRefundListOfTenThousandPlayers)
    ->UseManualTime()
    ->Iterations(kRepetitions)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TaiXiuResultListingTenThousandBets)
    ->UseManualTime()
    ->Iterations(kRepetitions)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EventListOfTenThousandEvents)->UseManualTime()->Iterations(kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FreeCoinTabListOfTenThousandTabs)
    ->UseManualTime()
    ->Iterations(kRepetitions)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameListOfTenThousandIds)->UseManualTime()->Iterations(kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SlotResultOfTenThousandEntriesPerList)
    ->UseManualTime()
    ->Iterations(kRepetitions)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MiniPokerResultOfTenThousandCardsAndHighlights)
    ->UseManualTime()
    ->Iterations(kRepetitions)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
