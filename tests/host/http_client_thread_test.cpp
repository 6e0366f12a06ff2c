/*
 * Runs HttpClient against a loopback server and checks what its callbacks receive, in which order
 * and on which thread. The client hands each answer to a posting function, which queues it on the
 * engine scheduler and counts it. The test thread waits for that count in deliver() and then steps
 * one frame, in which the callbacks fill the fixture's vectors. The mutex guards the counter; the
 * vectors need no lock because they are filled within the test thread's own frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Scheduler.h"
#include "host/HttpClient.h"
#include "support/FrameStepper.h"
#include "support/ImageFixtures.h"
#include "support/LogCapture.h"
#include "support/LoopbackHttpServer.h"

using host::HttpClient;
using host::HttpResponse;
using Reply = LoopbackHttpServer::Reply;

namespace {

// Answers go to the engine's queue; the test waits (bounded) until one is queued, then runs the
// frame that delivers it.
class HttpClientThreadTest : public ::testing::Test {
protected:
    // Far beyond what any transfer here takes, even under a sanitizer on a busy machine.
    static constexpr std::chrono::seconds kPatientTimeout{30};
    // Longer than the patient time-out, so an answer that comes late still arrives.
    static constexpr std::chrono::seconds kAnswerWait{60};

    void SetUp() override {
        // A proxy named in the environment could take the requests away from the loopback server.
        for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) {
            ::unsetenv(name);
        }
    }

    // The posting function captures the fixture, so a client must not outlive it. The tests hold
    // their clients in local variables, which go before the fixture does.
    std::unique_ptr<HttpClient> makeClient(std::chrono::milliseconds timeout = kPatientTimeout) {
        return std::make_unique<HttpClient>(
            [this](std::function<void()> fn) {
                // Queue first, count second: once deliver() sees the count, the frame it steps is
                // sure to find the answer. In the other order the frame could run before the
                // answer was queued.
                engine::Director::getInstance()->getScheduler()->runOnEngineThread(std::move(fn));
                std::lock_guard<std::mutex> lock(mutex_);
                ++queued_;
                queuedChanged_.notify_all();
            },
            timeout);
    }
    void get(HttpClient& client, const std::string& address) {
        // Response, address and thread are stored at the same index, so a test can look an answer
        // up by its address.
        client.get(address, [this, address](const HttpResponse& response) {
            responses_.push_back(response);
            addresses_.push_back(address);
            threads_.push_back(std::this_thread::get_id());
        });
    }
    // Waits until `count` answers are queued, then delivers them in one frame.
    bool deliver(size_t count) {
        std::unique_lock<std::mutex> lock(mutex_);
        // queued_ is never set back, so `count` is the total since the test began, not the number
        // of new answers.
        if (!queuedChanged_.wait_for(lock, kAnswerWait, [&] { return queued_ >= count; })) return false;
        // The posting function takes the same mutex, so an answer posted while the frame runs
        // would block on it if it were still held.
        lock.unlock();
        stepper_.step();
        // Equality also catches a callback that runs twice or an answer nobody expected.
        return responses_.size() == count;
    }

    LoopbackHttpServer server_;
    FrameStepper stepper_;
    std::vector<HttpResponse> responses_;
    std::vector<std::string> addresses_;
    std::vector<std::thread::id> threads_;
    std::mutex mutex_;
    std::condition_variable queuedChanged_;
    size_t queued_ = 0;
};

}  // namespace

TEST_F(HttpClientThreadTest, ImagesArriveOnTheEngineThreadInTheOrderSentAndDecodeWithTheirSize) {
    server_.route("/avatar.png", Reply{200, "image/png", ImageFixtures::png(5, 4)});
    server_.route("/banner.jpg", Reply{200, "image/jpeg", ImageFixtures::jpeg(9, 6)});
    auto client = makeClient();
    get(*client, server_.url("/avatar.png"));
    get(*client, server_.url("/banner.jpg"));
    // Both requests have reached the server by now, so the empty list below shows that answers
    // wait for a frame, not that nothing was sent.
    ASSERT_TRUE(server_.waitForRequests(2));
    EXPECT_TRUE(responses_.empty()) << "nothing is delivered outside a frame";
    ASSERT_TRUE(deliver(2));
    EXPECT_EQ(addresses_, (std::vector<std::string>{server_.url("/avatar.png"), server_.url("/banner.jpg")}));
    EXPECT_EQ(threads_[0], std::this_thread::get_id());
    // The two pictures differ in both sides, so swapped bodies would be noticed.
    const int sizes[2][2] = {{5, 4}, {9, 6}};
    for (size_t i = 0; i < 2; ++i) {
        ASSERT_TRUE(responses_[i].succeeded) << responses_[i].error;
        EXPECT_EQ(responses_[i].statusCode, 200);
        const std::string& body = responses_[i].body;
        engine::Image image;
        ASSERT_TRUE(image.initWithImageData(reinterpret_cast<const unsigned char*>(body.data()), body.size()));
        EXPECT_EQ(image.getWidth(), sizes[i][0]);
        EXPECT_EQ(image.getHeight(), sizes[i][1]);
    }
}

TEST_F(HttpClientThreadTest, ErrorsTimeOutsOversizedAndBrokenAnswersFailCleanly) {
    // One byte over the limit, the smallest body that has to be refused.
    const std::string tooLarge(HttpClient::kMaxBodyBytes + 1, 'x');
    Reply held{200, "image/png", ImageFixtures::png(2, 2)};
    // The server keeps this reply back until release(), so the client's time-out is what ends the
    // request.
    held.held = true;
    Reply withoutLength{200, "image/png", tooLarge};
    // With no length announced, the client can notice the excess only by counting the bytes as
    // they arrive.
    withoutLength.withoutLength = true;
    Reply notHttp;
    notHttp.raw = true;
    notHttp.body = "this is not an HTTP answer\r\n\r\n";
    // A status of -1 goes with requests that got no usable HTTP answer. The oversized bodies keep
    // 200, since their status line was received before the body was refused.
    const struct {
        const char* path;
        Reply reply;
        long status;
        const char* error;
    } cases[] = {
        {"/missing", Reply{404, "text/html", "<html>no</html>"}, 404, "status 404"},
        {"/broken", Reply{500, "text/plain", ""}, 500, "status 500"},
        {"/slow", held, -1, "timed out"},
        {"/large", Reply{200, "image/png", tooLarge}, 200, "larger than the size limit"},
        {"/large-unannounced", withoutLength, 200, "larger than the size limit"},
        {"/garbage", notHttp, -1, ""},
    };
    LogCapture log;
    // Only the held answer may time out: the others go to a client that waits far longer than any
    // transfer takes, however busy the machine.
    auto impatient = makeClient(std::chrono::milliseconds(300));
    auto patient = makeClient();
    for (const auto& c : cases) {
        server_.route(c.path, c.reply);
        get(c.reply.held ? *impatient : *patient, server_.url(c.path));
    }
    ASSERT_TRUE(deliver(std::size(cases)));
    for (const auto& c : cases) {
        // The two clients answer independently, so the answers are matched by address.
        const auto answered = std::find(addresses_.begin(), addresses_.end(), server_.url(c.path));
        ASSERT_NE(answered, addresses_.end()) << c.path;
        // Iterator distance gives the index, which is the same in addresses_ and responses_.
        const HttpResponse& r = responses_[static_cast<size_t>(answered - addresses_.begin())];
        EXPECT_FALSE(r.succeeded) << c.path;
        EXPECT_TRUE(r.body.empty()) << c.path;
        EXPECT_EQ(r.statusCode, c.status) << c.path;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.path << ": " << r.error;
        EXPECT_TRUE(log.anyContains(c.path)) << c.path;
    }
    // This has to follow deliver(): released earlier, /slow could answer with its picture instead
    // of timing out.
    server_.release();
}

TEST_F(HttpClientThreadTest, AnImageThatDoesNotDecodeFailsCleanly) {
    server_.route("/avatar.png", Reply{200, "image/png", "<html>login first</html>"});
    auto client = makeClient();
    get(*client, server_.url("/avatar.png"));
    ASSERT_TRUE(deliver(1));
    // Success speaks of the transfer alone. The client passes on an HTML page labelled image/png,
    // and the decoder is what turns it down.
    ASSERT_TRUE(responses_[0].succeeded);
    const std::string& body = responses_[0].body;
    engine::Image image;
    EXPECT_FALSE(image.initWithImageData(reinterpret_cast<const unsigned char*>(body.data()), body.size()));
}

TEST_F(HttpClientThreadTest, AddressesThatAreNotHttpOrHttpsFailAtOnceWithoutARequest) {
    LogCapture log;
    auto client = makeClient();
    const std::string addresses[] = {"file:///etc/passwd", "ftp://127.0.0.1:" + std::to_string(server_.port()) + "/x",
                                     "javascript:alert(1)", "127.0.0.1/avatar.png", ""};
    for (const auto& address : addresses) get(*client, address);
    // Even an address refused without a transfer is answered through the queue, so its callback
    // runs in a frame like the others.
    ASSERT_TRUE(deliver(std::size(addresses)));
    for (const auto& response : responses_) {
        EXPECT_FALSE(response.succeeded);
        EXPECT_EQ(response.statusCode, -1);
    }
    // One log line for each of the five addresses.
    EXPECT_EQ(log.countContaining("not http or https"), std::size(addresses));
    EXPECT_TRUE(server_.requestedPaths().empty());
}

TEST_F(HttpClientThreadTest, AClientThatGoesAbandonsItsRequestsWithoutCallbacks) {
    Reply held{200, "image/png", ImageFixtures::png(2, 2)};
    held.held = true;
    server_.route("/slow", held);
    auto client = makeClient();
    get(*client, server_.url("/slow"));
    get(*client, server_.url("/slow"));
    // Waiting for one request makes sure it is in flight when the client goes, while the second is
    // still queued behind it.
    ASSERT_TRUE(server_.waitForRequests(1));
    client.reset();
    // An answer posted during destruction would run in this frame, so an empty list afterwards
    // means none was delivered.
    stepper_.step();
    EXPECT_TRUE(responses_.empty());
    EXPECT_EQ(server_.requestedPaths().size(), 1u) << "the queued request never started";
}
