/*
 * Runs the host's deliveries on a second thread while the engine's thread steps frames and sends,
 * and checks that nothing is lost, reordered or handled on the wrong thread. Envelopes carry their
 * position as room id, so the recorder's list shows any gap or swap directly. Connection events
 * are recorded in the same list as negative markers, which makes their place among the envelopes
 * visible.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "Network/SocketAdapter/GlobalService.h"
#include "Network/SocketAdapter/MessageHandler.h"
#include "Network/SocketAdapter/NetworkController.h"
#include "dravo.pb.h"
#include "support/ClientHarness.h"
#include "support/ServerMessages.h"
#include "support/WrappingController.h"

namespace {

constexpr int kEnvelopes = 2000;
constexpr int kEventAfter = 1000;  // the host reports the loss after this many envelopes
// The markers are negative because room ids start at 0, so both can share one list and still be
// separated by sign.
constexpr int kLost = -1;
constexpr int kMade = -2;

// Records the room id of every Cào envelope and the connection events, on the engine's thread.
class RoomIdRecorder : public MessageHandler {
public:
    ~RoomIdRecorder() override { RemoveListener(); }
    void onCaoMessage(CaoMessage* message) override { seen.push_back(message->roomid()); }
    void onDisconnected() override { seen.push_back(kLost); }
    void onConnectOK() override { seen.push_back(kMade); }

    // Needs no lock, because the handlers that fill it run inside client.step() on the same thread
    // that reads it.
    std::vector<int> seen;
};

// Returns seen.size() when the value is absent, so a caller must check the result against the size
// before trusting it as a position.
size_t positionOf(const std::vector<int>& seen, int value) {
    return static_cast<size_t>(std::find(seen.begin(), seen.end(), value) - seen.begin());
}

TEST(RoadThreadTest, HostThreadBytesArriveWholeAndInOrderWhileFramesRun) {
    ClientHarness client;
    client.connect();
    RoomIdRecorder recorder;
    recorder.RegisterListener();
    WrappingController pinger;
    std::vector<std::string> envelopes;
    // All envelopes are built before the thread starts, so the host thread only reads this vector.
    for (int room = 0; room < kEnvelopes; ++room) {
        envelopes.push_back(ServerMessages::envelope(CAORUA_CMD, ServerMessages::cao(CAO_START, room)));
    }

    std::atomic<bool> hostDone{false};
    std::thread hostThread([&] {
        for (int room = 0; room < kEnvelopes; ++room) {
            client.host().deliverEnvelope(envelopes[room]);
            // With kEventAfter at 1000 the loss is reported right after room 999, which is why the
            // check below looks up kEventAfter - 1.
            if (room + 1 == kEventAfter) client.host().deliverDisconnected();
            client.host().deliverNetworkStatus(room % 2 == 0);
        }
        client.host().deliverConnected();
        // Set last, so once the loop sees it, everything the host had to deliver is already
        // queued.
        hostDone.store(true);
    });
    // The engine's thread keeps running frames and sending, as it would during a burst.
    while (!hostDone.load()) {
        pinger.requestMessage(PING_CMD, 0, nullptr);
        (void)NetworkController::sharedNetworkController()->isNetworkDevice();
        client.step();
    }
    hostThread.join();
    // Picks up what was queued after the loop's last frame had taken its share.
    client.step();

    std::vector<int> rooms;
    std::copy_if(recorder.seen.begin(), recorder.seen.end(), std::back_inserter(rooms), [](int v) { return v >= 0; });
    // Stops the test on a wrong count, as the next loop indexes up to kEnvelopes.
    ASSERT_EQ(rooms.size(), static_cast<size_t>(kEnvelopes));
    for (int room = 0; room < kEnvelopes; ++room) ASSERT_EQ(rooms[room], room);
    // An event never overtakes an envelope the host handed over before it.
    const size_t lost = positionOf(recorder.seen, kLost);
    ASSERT_LT(lost, recorder.seen.size());
    EXPECT_GT(lost, positionOf(recorder.seen, kEventAfter - 1));
    EXPECT_GT(positionOf(recorder.seen, kMade), positionOf(recorder.seen, kEnvelopes - 1));
    EXPECT_TRUE(NetworkController::sharedNetworkController()->isConnected());
    for (const TestHost::SentFrame& frame : client.host().frames()) EXPECT_EQ(frame.thread, std::this_thread::get_id());
}

TEST(RoadThreadTest, ConnectionEventsFromTheHostThreadAreDeliveredOnTheEngineThread) {
    ClientHarness client;
    GlobalService::ConnectServer(ClientHarness::kServerHost, ClientHarness::kServerPort);
    RoomIdRecorder recorder;
    recorder.RegisterListener();

    client.host().onHostThread([](TestHost& host) {
        host.deliverConnected();
        host.deliverEnvelope(ServerMessages::envelope(CAOCAI_CMD, ServerMessages::cao(CAO_STOP, 42)));
        host.deliverDisconnected();
    });
    EXPECT_TRUE(recorder.seen.empty());
    client.step();

    // The envelope was sent between the two events but comes first, since a frame delivers
    // envelopes before events. The connection flag ends false because the disconnect was the last
    // report.
    EXPECT_EQ(recorder.seen, (std::vector<int>{42, kMade, kLost}));
    EXPECT_FALSE(NetworkController::sharedNetworkController()->isConnected());
}

}  // namespace
