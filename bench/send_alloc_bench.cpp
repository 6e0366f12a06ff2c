// Heap allocations per sent frame, counted with a replaced global operator new (in this program
// only). Goal: one, the frame buffer. The request's area message is built before counting starts,
// as a controller builds it before sending.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "Network/SocketAdapter/GlobalMessageHanlder.h"
#include "Network/SocketAdapter/NetworkController.h"
#include "dravo.pb.h"
#include "engine/Log.h"
#include "host/HostBridge.h"
#include "host/HostLink.h"

namespace {

// Both benchmarks read this counter just before and just after one sendMessageNew() call and
// report the average difference per send. The replaced operators below raise it, and the frame
// ends in a host that drops it, so the host adds nothing to the count. The client is wired up
// once, by connectedNetwork(), before either loop starts.
std::atomic<long> g_allocations{0};

void* countedAllocation(std::size_t size) {
    // Atomic because any thread may allocate; relaxed is enough, as the number orders no other
    // data.
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure, while operator new must give a
    // valid pointer even for size 0. So one byte is requested instead.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return countedAllocation(size); }
void* operator new[](std::size_t size) { return countedAllocation(size); }
// The memory came from malloc, so free must release it; the sized forms just ignore the size.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

// A host that takes the frame and keeps nothing, so it allocates nothing itself.
class DiscardingHost : public host::HostBridge {
public:
    void sendCommand(int, const std::string&, const std::string&) override {}
    void sendBytes(const unsigned char* bytes, size_t length) override {
        benchmark::DoNotOptimize(bytes);
        benchmark::DoNotOptimize(length);
    }
    void showLocalNotification(const std::string&, int, int) override {}
    void cancelLocalNotification(int) override {}
    void sendChannelMessage(const std::string&) override {}
};

NetworkController* connectedNetwork() {
    // Static, because the link is given its address and uses it after this function returns.
    static DiscardingHost host;
    static bool connected = false;
    NetworkController* network = NetworkController::sharedNetworkController();
    if (!connected) {
        connected = true;
        engine::Log::setSink([](const std::string&) {});
        // The bridge is set before onConnectOk(), so anything sent on connecting already has a
        // host to go to.
        host::HostLink::setBridge(&host);
        network->setMessageDelegate(GlobalMessageHanlder::shareInstance());
        network->onConnectOk();
    }
    return network;
}

ChatMessage* chatLine() {
    auto* area = new ChatMessage();
    area->set_command(CHAT_BOX_CHAT);
    area->mutable_chat()->set_user("player_1");
    area->mutable_chat()->set_msg("một câu chat bình thường trong phòng");
    return area;
}

void BM_SendPing(benchmark::State& state) {
    NetworkController* network = connectedNetwork();
    long counted = 0;
    for (auto _ : state) {
        const long before = g_allocations.load();
        // A null area: the ping is sent with its command alone.
        network->sendMessageNew(nullptr, PING_CMD);
        counted += g_allocations.load() - before;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(counted) / static_cast<double>(state.iterations());
}

void BM_SendChatLine(benchmark::State& state) {
    NetworkController* network = connectedNetwork();
    long counted = 0;
    for (auto _ : state) {
        ChatMessage* area = chatLine();
        // Read after chatLine(), so the message's own allocations stay out of the count, though
        // the time the library prints still includes building it.
        const long before = g_allocations.load();
        network->sendMessageNew(area, CHAT_CMD);
        counted += g_allocations.load() - before;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(counted) / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK(BM_SendPing);
BENCHMARK(BM_SendChatLine);

BENCHMARK_MAIN();
