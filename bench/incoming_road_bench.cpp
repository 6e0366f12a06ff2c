// Incoming road against a bare parse: N encoded envelopes handed to the client's entry point from
// another thread and delivered to ten listeners in one frame, beside ParseFromArray of the same
// bytes into reused messages. Goal: road time at most 1.5 times the bare parse at every size. The
// road's time is the processor time of both threads (host hand-over plus the frame), so a busy
// machine's wake-up delays do not count.
#include <benchmark/benchmark.h>

#include <time.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Network/SocketAdapter/GlobalMessageHanlder.h"
#include "Network/SocketAdapter/MessageHandler.h"
#include "Network/SocketAdapter/NativeEntryPoints.h"
#include "Network/SocketAdapter/NetworkController.h"
#include "dravo.pb.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "host/HostLink.h"

namespace {

constexpr int kListeners = 10;

// A listener that reads what a controller reads first: the command and the room.
class RoomReader : public MessageHandler {
public:
    void onCaoMessage(CaoMessage* message) override {
        benchmark::DoNotOptimize(message->command());
        benchmark::DoNotOptimize(message->roomid());
    }
};

// Shape 0: a card dealt (small). Shape 1: a join answer with four players at the table.
std::string envelopeOfShape(int shape, int room) {
    DravoMessage envelope;
    envelope.set_msgtype(CAORUA_CMD);
    CaoMessage* cao = envelope.mutable_caomsg();
    cao->set_roomid(room);
    if (shape == 0) {
        cao->set_command(CAO_GET_CARD);
        cao->mutable_movemsg()->set_index(2);
        cao->mutable_movemsg()->mutable_card()->add_cards(37);
    } else {
        cao->set_command(CAO_COMMON);
        CommonMessage* common = cao->mutable_commonmsg();
        common->set_command(JOIN_ROOM);
        JoinRoomMessage* join = common->mutable_joinroommsg();
        join->set_betvalue(5000);
        join->set_playtime(20);
        for (int seat = 0; seat < 4; ++seat) {
            PlayerInfo* player = join->add_listplayer();
            player->set_userid(100000 + seat);
            player->set_username("player_" + std::to_string(seat));
            player->set_free_money(1234567890LL + seat);
            player->set_paid_money(98765LL);
            player->set_position(seat);
            player->set_avatar("https://images.example/avatars/" + std::to_string(seat) + ".png");
        }
    }
    return envelope.SerializeAsString();
}

std::vector<std::string> batch(int shape, int count) {
    std::vector<std::string> envelopes;
    for (int i = 0; i < count; ++i) envelopes.push_back(envelopeOfShape(shape, i));
    return envelopes;
}

double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A host thread that hands a whole batch to the entry points each time it is asked and reports
// the processor time that took on its side.
class HostThread {
public:
    explicit HostThread(const std::vector<std::string>& envelopes)
        : envelopes_(envelopes), thread_([this] { run(); }) {}
    ~HostThread() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }

    // Returns the host thread's processor seconds for the batch.
    double handOverBatch() {
        std::unique_lock<std::mutex> lock(mutex_);
        ++asked_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return done_ == asked_; });
        return batchSeconds_;
    }

private:
    void run() {
        std::unique_lock<std::mutex> lock(mutex_);
        while (true) {
            changed_.wait(lock, [this] { return stopping_ || done_ < asked_; });
            if (stopping_) return;
            lock.unlock();
            const double start = threadCpuSeconds();
            for (const std::string& envelope : envelopes_) {
                host::HostLink::receiveEnvelope(reinterpret_cast<const unsigned char*>(envelope.data()),
                                                envelope.size());
            }
            const double spent = threadCpuSeconds() - start;
            lock.lock();
            batchSeconds_ = spent;
            ++done_;
            changed_.notify_all();
        }
    }

    const std::vector<std::string>& envelopes_;
    std::mutex mutex_;
    std::condition_variable changed_;
    long asked_ = 0;
    long done_ = 0;
    double batchSeconds_ = 0.0;
    bool stopping_ = false;
    std::thread thread_;
};

void wireTheRoad() {
    static bool wired = false;
    if (wired) return;
    wired = true;
    engine::Log::setSink([](const std::string&) {});
    NativeEntryPoints::install();
    NetworkController::sharedNetworkController()->setMessageDelegate(GlobalMessageHanlder::shareInstance());
    static RoomReader readers[kListeners];
    for (RoomReader& reader : readers) GlobalMessageHanlder::shareInstance()->AddMessageListener(&reader);
}

void BM_Road(benchmark::State& state) {
    wireTheRoad();
    const std::vector<std::string> envelopes =
        batch(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    HostThread host(envelopes);
    double hostTotal = 0.0;
    double frameTotal = 0.0;
    for (auto _ : state) {
        const double hostSeconds = host.handOverBatch();
        const double frameStart = threadCpuSeconds();
        engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
        const double frameSeconds = threadCpuSeconds() - frameStart;
        state.SetIterationTime(hostSeconds + frameSeconds);
        hostTotal += hostSeconds;
        frameTotal += frameSeconds;
    }
    state.SetItemsProcessed(state.iterations() * state.range(1));
    // The two sides apart, in microseconds per batch: where the road's time goes.
    const double iterations = static_cast<double>(state.iterations());
    state.counters["host_us"] = hostTotal * 1e6 / iterations;
    state.counters["frame_us"] = frameTotal * 1e6 / iterations;
}

// Each envelope parses into a message of its own that is kept from one round to the next, as a
// client that reused its messages would: no allocation once the first round has run.
void BM_BareParse(benchmark::State& state) {
    const std::vector<std::string> envelopes =
        batch(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::vector<DravoMessage> parsed(envelopes.size());
    for (auto _ : state) {
        for (size_t i = 0; i < envelopes.size(); ++i) {
            const std::string& bytes = envelopes[i];
            benchmark::DoNotOptimize(parsed[i].ParseFromArray(bytes.data(), static_cast<int>(bytes.size())));
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(1));
}

void Shapes(benchmark::internal::Benchmark* bench) {
    bench->ArgNames({"shape", "n"});
    for (int shape : {0, 1}) {
        for (int n : {100, 1000, 10000}) bench->Args({shape, n});
    }
}

}  // namespace

BENCHMARK(BM_BareParse)->Apply(Shapes);
BENCHMARK(BM_Road)->Apply(Shapes)->UseManualTime();

BENCHMARK_MAIN();
