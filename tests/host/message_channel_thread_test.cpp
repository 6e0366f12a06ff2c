/*
 * Checks how JSON answers from a host thread reach handlers on the engine thread. deliver() is
 * called on a short-lived thread and only queues; the handler registered for calling_method_name
 * runs in a later frame, with calling_method_params as its Value. Handlers made by recordAs append
 * to heard_, which needs no lock because they run inside stepper_.step() on the test thread.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "host/MessageChannel.h"
#include "support/FrameStepper.h"
#include "support/LogCapture.h"

using engine::Node;
using engine::Value;
using host::MessageChannel;

namespace {

struct Heard {
    std::string who;
    Value value;
    std::thread::id thread;
};

class MessageChannelThreadTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene_ = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene_);
        screen_ = Node::create();
        scene_->addChild(screen_);
    }
    void TearDown() override { engine::Director::getInstance()->end(); }

    MessageChannel::Handler recordAs(const std::string& who) {
        // The handler captures the fixture and its own copy of `who`, which tells apart
        // registrations under the same method name.
        return [this, who](const Value& value) { heard_.push_back(Heard{who, value, std::this_thread::get_id()}); };
    }
    // The host answers on a thread of its own.
    void answerFromHostThread(const std::string& json) {
        std::thread hostThread([&] { channel_.deliver(json); });
        // Joining keeps `json`, captured by reference, alive for the thread, and means deliver()
        // has returned before the test steps a frame.
        hostThread.join();
    }

    MessageChannel channel_;
    FrameStepper stepper_;
    engine::Scene* scene_ = nullptr;
    Node* screen_ = nullptr;
    std::vector<Heard> heard_;
};

}  // namespace

TEST_F(MessageChannelThreadTest, OnlyTheFirstRegistrationWithTheNameRuns) {
    channel_.addSelector("HelloSelector", "onConnectOK", recordAs("first"));
    // Same method name in another group: the order of registration decides which one runs, not the
    // group.
    channel_.addSelector("Other", "onConnectOK", recordAs("second"));
    answerFromHostThread(R"({"calling_method_name":"onConnectOK","calling_method_params":{}})");
    // The second frame gives a further call the chance to appear before the size is checked.
    stepper_.step(2);
    ASSERT_EQ(heard_.size(), 1u);
    EXPECT_EQ(heard_[0].who, "first");

    // With the first group gone, the registration that was passed over before takes its place.
    channel_.removeGroup("HelloSelector");
    answerFromHostThread(R"({"calling_method_name":"onConnectOK","calling_method_params":{}})");
    stepper_.step(2);
    ASSERT_EQ(heard_.size(), 2u);
    EXPECT_EQ(heard_[1].who, "second");
}

TEST_F(MessageChannelThreadTest, AnAnswerRunsOnTheEngineThreadInTheFrameItReachesItWhateverTheNodesDo) {
    channel_.addSelector("PhoneHelper", "receiveClientInfor", recordAs("run"));
    // A node whose clean-up comes in the same frame would drop what is queued on it; nothing is.
    screen_->removeFromParentAndCleanup(true);
    answerFromHostThread(R"({"calling_method_name":"receiveClientInfor","calling_method_params":)"
                         R"({"deviceid":"d1","version":"1.0.9","count":3,"nested":{"a":[true,null]}}})");
    EXPECT_TRUE(heard_.empty());
    // A single step has to be enough: the answer may not slip to a second frame.
    stepper_.step();
    ASSERT_EQ(heard_.size(), 1u);
    EXPECT_EQ(heard_[0].thread, std::this_thread::get_id());
    EXPECT_EQ(heard_[0].value.getType(), Value::Type::Map);
    const engine::ValueMap& map = heard_[0].value.asValueMap();
    EXPECT_EQ(map.at("deviceid").asString(), "d1");
    EXPECT_EQ(map.at("version").asString(), "1.0.9");
    // The JSON number 3 reads as "3" through asString, without a decimal part.
    EXPECT_EQ(map.at("count").asString(), "3");
    const engine::ValueVector& list = map.at("nested").asValueMap().at("a").asValueVector();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_TRUE(list[0].asBool());
    EXPECT_TRUE(list[1].isNull());
}

TEST_F(MessageChannelThreadTest, UnknownSelectorsAndMalformedAnswersAreDroppedAndLogged) {
    LogCapture log;
    channel_.addSelector("InAppPurchase", "receivetransaction", recordAs("run"));
    // Adding and then removing leaves the name with no callback, so the removed handler must stay
    // silent.
    channel_.removeGroup("InAppPurchase");
    answerFromHostThread(R"({"calling_method_name":"receivetransaction","calling_method_params":{}})");
    // An exception that escaped deliver() on the host thread would end the whole process, so
    // malformed text has to be handled inside it.
    answerFromHostThread("not json");
    stepper_.step(2);
    EXPECT_TRUE(heard_.empty());
    EXPECT_TRUE(log.anyContains("no callback for \"receivetransaction\""));
    EXPECT_TRUE(log.anyContains("not a channel message"));
}

TEST_F(MessageChannelThreadTest, ParametersThatAreNotADictionaryArriveAsSuch) {
    channel_.addSelector("InAppPurchase", "receivetransaction", recordAs("run"));
    // Missing parameters still run the handler, with a null Value; a plain string arrives as a
    // string and is not forced into a map.
    answerFromHostThread(R"({"calling_method_name":"receivetransaction"})");
    answerFromHostThread(R"({"calling_method_name":"receivetransaction","calling_method_params":"x"})");
    stepper_.step(2);
    ASSERT_EQ(heard_.size(), 2u);
    EXPECT_TRUE(heard_[0].value.isNull());
    EXPECT_EQ(heard_[1].value.getType(), Value::Type::String);
}
