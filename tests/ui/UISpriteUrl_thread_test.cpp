/*
 * Runs sprites that fetch their picture by address against a server in the same process, from the
 * request to the frame that shows the result. The client hands each answer to a hook that queues
 * it for the engine thread and counts it under a mutex; a test blocks on that count, then steps a
 * frame so that delivery happens in its own thread. Textures are looked up in the shared cache
 * under the MD5 of their address. Counts are running totals for the whole test, so each wait names
 * the sum of answers so far, the test's own requests included.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Utils/Utility.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scheduler.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "host/HttpClient.h"
#include "support/ImageFixtures.h"
#include "support/LogCapture.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempFolder.h"
#include "ui/ImageCache.h"
#include "ui/UIAvatar.h"
#include "ui/UISpriteUrl.h"
#include "ui/UiTest.h"

using engine::Size;
using engine::Texture2D;
using engine::TextureCache;
using Reply = LoopbackHttpServer::Reply;

namespace {

// The digest is a heap array that the caller must free, so it is copied into a string before
// delete[] ends it.
std::string keyOf(const std::string& url) {
    char* digest = Utility::str2md5(url.c_str());
    std::string key(digest);
    delete[] digest;
    return key;
}

// Downloads from a loopback server through a client whose answers are counted as they are queued
// for the engine thread; a test waits (bounded) for them and then runs the frame that delivers
// them. The default picture is a 100 x 100 file, the round mask 50 x 50.
class UISpriteUrlThreadTest : public UiTest {
protected:
    // Far beyond what any download here takes, even under a sanitizer on a busy machine.
    static constexpr std::chrono::seconds kPatientTimeout{30};
    // Longer than the patient time-out, so an answer that comes late still arrives.
    static constexpr std::chrono::seconds kAnswerWait{60};

    void SetUp() override {
        UiTest::SetUp();
        // HTTP libraries commonly take a proxy from these variables. They are cleared before the
        // client exists, so that loopback requests go straight to the test server.
        for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) {
            ::unsetenv(name);
        }
        // Relative names such as Image/Avatar.png now resolve inside the temporary folder, where
        // the two files are written next.
        engine::FileUtils::getInstance()->setResourceRoot(folder.path());
        engine::FileUtils::getInstance()->setSearchPaths({});
        folder.write("Image/Avatar.png", ImageFixtures::png(100, 100));
        folder.write("Image/maskAvatar.png", ImageFixtures::png(50, 50));
        client = makeClient(kPatientTimeout);
        // The cache gets a bare pointer while the fixture keeps ownership, so the client has to
        // outlive its use there.
        ImageCache::useHttpClient(client.get());
    }
    void TearDown() override {
        // The cache must let go of the client before it is destroyed. The reset is explicit
        // because members die in reverse order: the mutex and the condition variable are declared
        // after the client and would end first, while the client's hook still uses them.
        ImageCache::useHttpClient(nullptr);
        client.reset();
    }

    std::unique_ptr<host::HttpClient> makeClient(std::chrono::milliseconds timeout) {
        return std::make_unique<host::HttpClient>(
            [this](std::function<void()> fn) {
                // The answer goes to the scheduler before the count rises. A waiter that sees the
                // new count can therefore rely on the answer being ready for its next frame;
                // counting first would let that frame run too early.
                engine::Director::getInstance()->getScheduler()->runOnEngineThread(std::move(fn));
                std::lock_guard<std::mutex> lock(mutex);
                ++queued;
                queuedChanged.notify_all();
            },
            timeout);
    }
    // Waits until `count` answers in all have been queued, then delivers them in one frame.
    bool deliver(size_t count) {
        // The predicate is checked before sleeping and after each wake-up, so an answer queued
        // before this call is not missed. On a time-out wait_for returns the predicate's last
        // value, which becomes the false result.
        std::unique_lock<std::mutex> lock(mutex);
        const bool arrived = queuedChanged.wait_for(lock, kAnswerWait, [&] { return queued >= count; });
        // The frame runs the delivered callbacks, so the mutex is dropped first. If it were held,
        // the hook would block on it, and a hook called from this same thread would deadlock.
        lock.unlock();
        frames.step();
        return arrived;
    }
    // One more request, sent by the test, and its answer delivered: the client's one worker serves
    // requests in the order sent, so every request made before it has reached the server by then.
    bool requestBehindTheRest(size_t answersSoFar) {
        // The reply's content is of no interest and the callback ignores it; only its place in the
        // order counts. A fetch that should not have happened would appear in requestedPaths ahead
        // of /behind.
        server.route("/behind", Reply{404, "text/plain", ""});
        client->get(server.url("/behind"), [](const host::HttpResponse&) {});
        return deliver(answersSoFar + 1);
    }
    // The lock is needed because the client's worker may be raising the count at the same moment.
    size_t queuedSoFar() {
        std::lock_guard<std::mutex> lock(mutex);
        return queued;
    }
    // Once added, the sprite lives as long as the scene holds it; removing it and stepping a frame
    // destroys it.
    UISpriteUrl* makeSprite() {
        UISpriteUrl* sprite = UISpriteUrl::create("Image/Avatar.png");
        scene->addChild(sprite);
        return sprite;
    }
    static std::string shownKey(engine::Sprite* sprite) { return sprite->getTexture()->getKey(); }

    TempFolder folder;
    LoopbackHttpServer server;
    std::unique_ptr<host::HttpClient> client;
    std::mutex mutex;
    std::condition_variable queuedChanged;
    // Guarded by the mutex and never reset. Clients made by makeClient all add to this one total.
    size_t queued = 0;
};

}  // namespace

TEST_F(UISpriteUrlThreadTest, AnAddressIsFetchedOnceAndShownEverywhereFromTheCache) {
    server.route("/a.png", Reply{200, "image/png", ImageFixtures::png(64, 32)});
    const std::string url = server.url("/a.png");
    UISpriteUrl* first = makeSprite();

    first->loadUrl(url.c_str());
    // Until the answer is delivered the default picture stays up, while getCurUrl already gives
    // the MD5 key of the wanted address, not the address itself.
    EXPECT_EQ(shownKey(first), "Image/Avatar.png");
    EXPECT_EQ(first->getCurUrl(), keyOf(url));
    ASSERT_TRUE(deliver(1));
    Texture2D* fetched = TextureCache::getInstance()->getTextureForKey(keyOf(url));
    ASSERT_NE(fetched, nullptr);
    EXPECT_EQ(fetched->getContentSize(), Size(64, 32));
    EXPECT_EQ(first->getTexture(), fetched);
    // The texture is 64 x 32, yet the sprite keeps the 100 x 100 of its default picture, so a
    // download does not disturb the layout.
    EXPECT_EQ(first->getContentSize(), Size(100, 100));

    // Created after the download, this sprite has the cached texture at once, without a frame in
    // between.
    UISpriteUrl* second = UISpriteUrl::create(url.c_str(), "Image/Avatar.png");
    EXPECT_EQ(second->getTexture(), fetched);
    first->loadUrl(url.c_str());
    frames.step();
    ASSERT_TRUE(requestBehindTheRest(1));
    EXPECT_EQ(server.requestedPaths(), (std::vector<std::string>{"/a.png", "/behind"}));
    // One answer for the picture and one for /behind: neither the second sprite nor the repeated
    // load asked the server again.
    EXPECT_EQ(queuedSoFar(), 2u);
}

TEST_F(UISpriteUrlThreadTest, TwoSpritesAskingAtOnceSendTwoRequestsAndShowOneTexture) {
    server.route("/b.jpg", Reply{200, "image/jpeg", ImageFixtures::jpeg(20, 20)});
    const std::string url = server.url("/b.jpg");
    UISpriteUrl* left = makeSprite();
    UISpriteUrl* right = makeSprite();

    left->loadUrl(url.c_str());
    right->loadUrl(url.c_str());
    // The cache is filled only when an answer is delivered, so the second sprite also misses it
    // and sends its own request. Requests in flight are not shared, hence two answers to wait for.
    ASSERT_TRUE(deliver(2));

    EXPECT_EQ(server.requestedPaths().size(), 2u);
    EXPECT_EQ(left->getTexture(), TextureCache::getInstance()->getTextureForKey(keyOf(url)));
    // Both answers lead to the same texture object, so the second one does not leave the sprites
    // with separate copies.
    EXPECT_EQ(right->getTexture(), left->getTexture());
}

TEST_F(UISpriteUrlThreadTest, AnEmptyOrBuiltInAddressShowsTheDefaultAndFetchesNothing) {
    server.route("/c.png", Reply{200, "image/png", ImageFixtures::png(8, 8)});
    const std::string url = server.url("/c.png");
    UISpriteUrl* sprite = makeSprite();
    sprite->loadUrl(url.c_str());
    ASSERT_TRUE(deliver(1));
    ASSERT_EQ(shownKey(sprite), keyOf(url));

    for (const char* builtIn : {"", "Avatar.png"}) {
        // Each round starts from the fetched picture; otherwise the default would already be
        // showing and the check below would prove nothing.
        sprite->loadUrl(url.c_str());  // cached: shown again
        sprite->loadUrl(builtIn);
        EXPECT_EQ(shownKey(sprite), "Image/Avatar.png") << '"' << builtIn << '"';
        EXPECT_EQ(sprite->getCurUrl(), "");
    }
    sprite->loadUrl(nullptr);
    EXPECT_EQ(shownKey(sprite), "Image/Avatar.png");
    frames.step();
    ASSERT_TRUE(requestBehindTheRest(1));
    EXPECT_EQ(server.requestedPaths(), (std::vector<std::string>{"/c.png", "/behind"}));
}

TEST_F(UISpriteUrlThreadTest, ADownloadTheSpriteNoLongerWantsIsCachedButNotShown) {
    // The last true marks the reply as held: the server takes the request but does not answer
    // until release is called.
    server.route("/old.png", Reply{200, "image/png", ImageFixtures::png(10, 10), false, true});
    server.route("/new.png", Reply{200, "image/png", ImageFixtures::png(12, 12)});
    server.route("/later.png", Reply{200, "image/png", ImageFixtures::png(14, 14)});
    const std::string oldUrl = server.url("/old.png");
    const std::string newUrl = server.url("/new.png");
    makeSprite()->loadUrl(newUrl.c_str());
    ASSERT_TRUE(deliver(1));

    // A reused cell: the next player's picture (cached) is shown while the last one's still comes.
    UISpriteUrl* cell = makeSprite();
    cell->loadUrl(oldUrl.c_str());
    // The server has now seen /new.png and /old.png, so the old download is surely under way
    // before the cell changes its mind.
    ASSERT_TRUE(server.waitForRequests(2));
    cell->loadUrl(newUrl.c_str());
    server.release();
    // The second load of the new address came from the cache and added no answer, so the total is
    // two: the new picture, then the old one.
    ASSERT_TRUE(deliver(2));
    EXPECT_EQ(shownKey(cell), keyOf(newUrl));
    EXPECT_NE(TextureCache::getInstance()->getTextureForKey(keyOf(oldUrl)), nullptr);

    // The same when the next player has no picture of their own.
    cell->loadUrl(server.url("/later.png").c_str());
    // The later address is dropped before any frame runs, so its answer finds a sprite that wants
    // no address at all.
    cell->loadUrl("");
    ASSERT_TRUE(deliver(3));
    EXPECT_EQ(shownKey(cell), "Image/Avatar.png");
    EXPECT_NE(TextureCache::getInstance()->getTextureForKey(keyOf(server.url("/later.png"))), nullptr);
}

TEST_F(UISpriteUrlThreadTest, ASpriteDestroyedBeforeItsDownloadEndsIsNotCalled) {
    server.route("/slow.png", Reply{200, "image/png", ImageFixtures::png(6, 6), false, true});
    const std::string url = server.url("/slow.png");
    LogCapture log;
    UISpriteUrl* sprite = makeSprite();
    sprite->loadUrl(url.c_str());
    ASSERT_TRUE(server.waitForRequests(1));

    // Order matters: the sprite is removed and a frame destroys it while the reply is still held,
    // and only then may the answer come.
    sprite->removeFromParent();
    frames.step();
    server.release();
    ASSERT_TRUE(deliver(1));

    EXPECT_NE(TextureCache::getInstance()->getTextureForKey(keyOf(url)), nullptr);
    EXPECT_TRUE(log.anyContains("UISpriteUrl::~UISpriteUrl"));
    // The destructor has logged but the sprite's download handler has not, although the picture
    // still reached the cache.
    EXPECT_FALSE(log.anyContains("UISpriteUrl::onDownloaded"));
}

TEST_F(UISpriteUrlThreadTest, AFailedOrUndecodableDownloadKeepsTheDefaultPicture) {
    struct Case {
        std::string path;
        Reply reply;
        bool reachesServer;
    };
    // One byte more than the client accepts.
    const std::string tooLarge(host::HttpClient::kMaxBodyBytes + 1, 'x');
    std::string gif = "GIF89a";
    gif.append(64, '\0');
    // The failures cover bad status codes, bodies that cannot be decoded or are cut short, a reply
    // that is not HTTP, an oversized body and a stalled one.
    const std::vector<Case> cases = {
        {"/missing.png", Reply{404, "text/html", "not here"}, true},
        {"/error.png", Reply{500, "image/png", ImageFixtures::png(4, 4)}, true},
        {"/text.png", Reply{200, "image/png", "<html>not an image</html>"}, true},
        {"/empty.png", Reply{200, "image/png", ""}, true},
        {"/anim.gif", Reply{200, "image/gif", gif}, true},
        {"/cut.png", Reply{200, "image/png", ImageFixtures::png(40, 40).substr(0, 60)}, true},
        {"/raw.png", Reply{200, "", "garbage that is no HTTP\r\n\r\n", false, false, true}, true},
        {"/huge.png", Reply{200, "image/png", tooLarge}, true},
        {"/stalled.png", Reply{200, "image/png", ImageFixtures::png(4, 4), false, true}, true},
    };
    LogCapture log;
    // Only the stalled answer may time out, on a client of its own.
    const std::unique_ptr<host::HttpClient> impatient = makeClient(std::chrono::milliseconds(1000));
    UISpriteUrl* sprite = makeSprite();
    size_t answers = 0;
    for (const Case& c : cases) {
        server.route(c.path, c.reply);
        // The held reply goes through the client with the one-second limit, so it ends as a
        // time-out instead of keeping the test waiting for thirty seconds.
        ImageCache::useHttpClient(c.reply.held ? impatient.get() : client.get());
        const std::string url = server.url(c.path);
        sprite->loadUrl(url.c_str());
        // A failure also queues exactly one answer, so the expected total rises by one for each
        // case.
        ASSERT_TRUE(deliver(++answers)) << c.path;
        EXPECT_EQ(shownKey(sprite), "Image/Avatar.png") << c.path;
        EXPECT_EQ(TextureCache::getInstance()->getTextureForKey(keyOf(url)), nullptr) << c.path;
    }
    // The impatient client is local to this test, so the cache is switched back before it goes out
    // of scope.
    ImageCache::useHttpClient(client.get());
    for (const std::string url : {"ftp://127.0.0.1/a.png", "file:///etc/passwd", "javascript:alert(1)"}) {
        sprite->loadUrl(url.c_str());
        ASSERT_TRUE(deliver(++answers)) << url;
        EXPECT_EQ(shownKey(sprite), "Image/Avatar.png") << url;
    }
    // The three addresses with other schemes produced answers too, but no request: 12 answers so
    // far against 9 requests.
    EXPECT_EQ(server.requestedPaths().size(), cases.size());
    EXPECT_TRUE(log.anyContains("download wrong format image"));
    EXPECT_FALSE(log.anyContains("UISpriteUrl::onDownloaded"));

    // Nothing failed for good: the address is simply tried again.
    server.route("/missing.png", Reply{200, "image/png", ImageFixtures::png(4, 4)});
    sprite->loadUrl(server.url("/missing.png").c_str());
    ASSERT_TRUE(deliver(++answers));
    EXPECT_EQ(shownKey(sprite), keyOf(server.url("/missing.png")));
    // Lets go of the stalled reply, which the server is still holding.
    server.release();
}

TEST_F(UISpriteUrlThreadTest, AMissingDefaultPictureGivesNoSprite) {
    // A sprite needs a default picture to start with, so a missing file or a null name makes
    // create return null instead of an empty sprite.
    EXPECT_EQ(UISpriteUrl::create("Image/NoSuch.png"), nullptr);
    EXPECT_EQ(UIAvatar::create("Image/NoSuch.png", UIAvatar::IMG_MASK_CRICLE), nullptr);
    EXPECT_EQ(UISpriteUrl::create(nullptr), nullptr);
}

TEST_F(UISpriteUrlThreadTest, AnAvatarMasksAFetchedPictureAtItsOwnSizeAndShowsItAtTheDefaultSize) {
    server.route("/wide.png", Reply{200, "image/png", ImageFixtures::png(200, 100)});
    const std::string url = server.url("/wide.png");

    UIAvatar* avatar = UIAvatar::createCicleAvatar(url.c_str());
    ASSERT_NE(avatar, nullptr);
    scene->addChild(avatar);
    // The key of a masked texture is built from its two sources, picture then mask, so it shows
    // which picture was rendered.
    EXPECT_EQ(shownKey(avatar), "render:Image/Avatar.png + Image/maskAvatar.png");
    ASSERT_TRUE(deliver(1));

    EXPECT_EQ(shownKey(avatar), "render:" + keyOf(url) + " + Image/maskAvatar.png");
    // The rendered texture has the fetched 200 x 100, although the mask file is only 50 x 50,
    // while the avatar itself keeps the default's 100 x 100.
    EXPECT_EQ(avatar->getTexture()->getContentSize(), Size(200, 100));
    EXPECT_EQ(avatar->getContentSize(), Size(100, 100));
    EXPECT_EQ(avatar->getMask(), "Image/maskAvatar.png");
}

TEST_F(UISpriteUrlThreadTest, AfterAnAvatarGoesTheDefaultPictureIsLoadedAgainWhenNeeded) {
    UIAvatar* gone = UIAvatar::createCicleAvatar("");
    scene->addChild(gone);
    UISpriteUrl* sprite = makeSprite();
    gone->removeFromParent();
    frames.step();
    // Destroying the avatar drops both source pictures from the cache, even though another sprite
    // is still showing the default.
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey("Image/Avatar.png"), nullptr);
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey("Image/maskAvatar.png"), nullptr);

    sprite->loadUrl("Avatar.png");
    // The built-in name has to read the file again, which gives a new texture object, and the
    // sprite moves over to it.
    Texture2D* reloaded = TextureCache::getInstance()->getTextureForKey("Image/Avatar.png");
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(sprite->getTexture(), reloaded);
    EXPECT_EQ(reloaded->getContentSize(), Size(100, 100));
}
