// One frame of the Tiến Lên table with four seats taken: during the 52-card deal and during a move
// (a play flying to the centre of the table). Goal: below 0.3 ms a frame. Only frames are timed;
// restarting the deal or sending the next play happens with the timer paused.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Controller/NewGameCoreController/NewTienLenController/NewTienLenController.h"
#include "Utils/Utility.h"
#include "dravo.pb.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/NodeQuery.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "games/GameTable.h"
#include "games/tienlen/NewGameTienLenScene.h"
#include "host/ProtectedStore.h"
#include "login.pb.h"
#include "support/ClientHarness.h"
#include "support/EngineScope.h"
#include "support/LanguageTables.h"
#include "support/ServerMessages.h"
#include "support/TempFolder.h"
#include "tl.pb.h"

namespace {

constexpr int kMe = 4242;
constexpr int kOthers[] = {5, 6, 7};
constexpr float kFrame = 1.0f / 60.0f;

// The client on a test host, logged in and seated at a four-seat table of game 7. The client's
// controllers live for the process, so the benchmarks share one table made on first use.
class SeatedTable {
public:
    SeatedTable() {
        engine::Settings::getInstance()->setFilePath(folder.path() + "settings.xml");
        host::ProtectedStore::shared().setPath(folder.path() + "protected");
        engine::Director* director = engine::Director::getInstance();
        director->setFrameSize(engine::Size(960, 640));
        director->setDesignResolutionSize(960, 640, engine::ResolutionPolicy::NoBorder);
        Utility::setHeightRatio(1.0f);
        LanguageTables::useShipped(2);
        for (const char* frame : {"cardback_green.png", "BG_card.png", "BG_card_dim.png", "phom_overlay.png"}) {
            engine::SpriteFrameCache::getInstance()->registerFrame(frame, engine::Size(60, 80));
        }
        engine::SpriteFrameCache::getInstance()->registerFrame("frame_circle.png", engine::Size(100, 100));
        engine::TextureCache::getInstance()->addTexture("Global/game_table_green.png", engine::Size(700, 400));
        director->runWithScene(engine::Scene::create());
        client.connect();
        LoginMessage login;
        login.set_command(LOGIN_RESPONSE);
        login.mutable_msgloginresponse()->set_result(0);
        login.mutable_msgloginresponse()->mutable_playerinfo()->set_userid(kMe);
        login.mutable_msgloginresponse()->mutable_playerinfo()->set_username("Lan");
        deliver(LOGIN_CMD, login);
        GameTable::createRoomController(TL_CMD);
        NewGameCoreController::getInstance()->setGameType(TL_CMD);
        deliver(TL_CMD, tl(TL_COMMON, [](TLMessage& m) {
                    JoinRoomMessage* join = m.mutable_commonmsg()->mutable_joinroommsg();
                    m.mutable_commonmsg()->set_command(JOIN_ROOM);
                    join->set_playtime(20);
                    join->mutable_setting()->set_maxplayer(4);
                    const int ids[] = {kMe, kOthers[0], kOthers[1], kOthers[2]};
                    for (int position = 0; position < 4; ++position) {
                        PlayerInfo* player = join->add_listplayer();
                        player->set_userid(ids[position]);
                        player->set_username("player" + std::to_string(position));
                        player->set_position(position);
                    }
                }));
        client.step(2);
        table = engine::NodeQuery::findByType<NewGameTienLenScene>(director->getRunningScene());
    }
    template <class Fill>
    static TLMessage tl(TLCommand command, Fill fill) {
        TLMessage message;
        message.set_command(command);
        message.set_roomid(12);
        fill(message);
        return message;
    }
    void deliver(int msgType, const google::protobuf::Message& area) {
        client.host().deliverEnvelope(ServerMessages::envelope(msgType, area));
        frame();
    }
    static void frame() { engine::Director::getInstance()->mainLoop(kFrame); }

    // A fresh deal: the table is cleared as at the end of a hand and TL_START comes.
    void deal() {
        table->gameEnd();
        deliver(TL_CMD, tl(TL_START, [](TLMessage& m) {
                    m.mutable_startmsg()->set_useridmovefirst(kOthers[0]);
                    m.mutable_startmsg()->mutable_mycard()->set_userid(kMe);
                    for (int id = 0; id < 13; ++id) m.mutable_startmsg()->mutable_mycard()->add_cards(id * 4);
                }));
    }
    // The next opponent plays a run of five cards.
    void play(int turn) {
        const int player = kOthers[turn % 3];
        deliver(TL_CMD, tl(TL_MOVE, [player, turn](TLMessage& m) {
                    m.mutable_movemsg()->mutable_cardinfo()->set_userid(player);
                    for (int k = 0; k < 5; ++k) m.mutable_movemsg()->mutable_cardinfo()->add_cards((turn * 5 + k) % 52);
                    m.mutable_movemsg()->set_nextturn(kOthers[(turn + 1) % 3]);
                }));
    }

    // First: the client's log lines would cost more than the frames measured.
    engine::Log::Sink quiet = engine::Log::setSink([](const std::string&) {});
    EngineScope scope;
    TempFolder folder;
    ClientHarness client;
    NewGameTienLenScene* table = nullptr;
};

// The deal runs 1.7 s: the last round of cards leaves after 1.2 s and flies for 0.5 s.
constexpr int kDealFrames = 102;
// A play flies to the centre in 0.5 s.
constexpr int kMoveFrames = 30;

SeatedTable& seatedTable() {
    static SeatedTable* seated = new SeatedTable();
    return *seated;
}

void BM_TienLenFrameDuringTheDeal(benchmark::State& state) {
    SeatedTable& seated = seatedTable();
    if (seated.table == nullptr) {
        state.SkipWithError("no Tiến Lên table");
        return;
    }
    int frames = kDealFrames;
    for (auto _ : state) {
        if (frames == kDealFrames) {
            state.PauseTiming();
            seated.deal();
            frames = 0;
            state.ResumeTiming();
        }
        SeatedTable::frame();
        ++frames;
    }
}

void BM_TienLenFrameDuringAMove(benchmark::State& state) {
    SeatedTable& seated = seatedTable();
    if (seated.table == nullptr) {
        state.SkipWithError("no Tiến Lên table");
        return;
    }
    seated.deal();
    for (int k = 0; k < kDealFrames; ++k) SeatedTable::frame();
    state.counters["dealt"] = seated.table->getDealtCount();
    int frames = kMoveFrames;
    int turn = 0;
    for (auto _ : state) {
        if (frames == kMoveFrames) {
            state.PauseTiming();
            seated.play(turn++);
            frames = 0;
            state.ResumeTiming();
        }
        SeatedTable::frame();
        ++frames;
    }
    state.counters["board"] = static_cast<double>(seated.table->getBoard()->getChildrenCount());
}

}  // namespace

BENCHMARK(BM_TienLenFrameDuringTheDeal)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TienLenFrameDuringAMove)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
