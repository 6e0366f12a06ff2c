/*
 * Checks when reference-counted objects die: a fresh object's count belongs to the autorelease
 * pool, which a frame step drains, and containers add references of their own. A probe type writes
 * its name to a list as it is destroyed, so the tests read both the fact and the order of
 * destruction from there. That list is global, which is why the fixture empties it before each
 * test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AutoreleasePool.h"
#include "engine/BoxedInt64.h"
#include "engine/BoxedString.h"
#include "engine/Ref.h"
#include "engine/RefMap.h"
#include "engine/RefVector.h"
#include "support/EngineScope.h"
#include "support/FrameStepper.h"

using namespace engine;

namespace {

std::vector<std::string> destroyed;

class Probe : public Ref {
public:
    static Probe* create(const std::string& name) {
        auto* probe = new Probe(name);
        probe->autorelease();
        return probe;
    }
    ~Probe() override {
        destroyed.push_back(name_);
        // An object released during the drain that hands out a new autoreleased object.
        if (name_ == "parent") Probe::create("orphan");
    }

private:
    explicit Probe(std::string name) : name_(std::move(name)) {}
    std::string name_;
};

class RefPoolTest : public ::testing::Test {
protected:
    void SetUp() override { destroyed.clear(); }
    EngineScope scope;
    FrameStepper frames;
};

TEST_F(RefPoolTest, CreatedObjectLivesUntilTheEndOfTheFrameUnlessRetained) {
    Probe* kept = Probe::create("kept");
    Probe::create("dropped");
    // Pool and test now hold one reference each; the step takes the pool's away and leaves 1.
    kept->retain();
    EXPECT_TRUE(destroyed.empty());

    frames.step();
    EXPECT_EQ(destroyed, std::vector<std::string>{"dropped"});
    EXPECT_EQ(kept->getReferenceCount(), 1u);

    kept->release();
    EXPECT_EQ(destroyed, (std::vector<std::string>{"dropped", "kept"}));
}

TEST_F(RefPoolTest, ObjectAutoreleasedWhileDrainingWaitsForTheNextFrame) {
    Probe::create("parent");
    frames.step();
    EXPECT_EQ(destroyed, std::vector<std::string>{"parent"});
    // The orphan was made while the pool was draining, so it sits there until the next step
    // instead of dying in the same drain.
    EXPECT_EQ(AutoreleasePool::getInstance().size(), 1u);
    frames.step();
    EXPECT_EQ(destroyed, (std::vector<std::string>{"parent", "orphan"}));
}

TEST_F(RefPoolTest, ContainersRetainWhatTheyHoldAndReleaseOnRemoval) {
    RefVector<Probe> list;
    RefMap<std::string, Probe> map;
    Probe* a = Probe::create("a");
    Probe* b = Probe::create("b");
    list.pushBack(a);
    list.pushBack(b);
    // A null is not stored: the size checked below stays 2.
    list.pushBack(nullptr);
    map.insert("a", a);
    frames.step();
    EXPECT_TRUE(destroyed.empty());
    EXPECT_EQ(list.size(), 2u);

    {
        // The copy holds references of its own: list plus copy makes 2 for b, and leaving the
        // block gives one back.
        RefVector<Probe> copy(list);
        EXPECT_EQ(b->getReferenceCount(), 2u);
    }
    // The list held b's last reference, so this destroys it; a second erase finds nothing and
    // returns false.
    EXPECT_TRUE(list.eraseObject(b));
    EXPECT_FALSE(list.eraseObject(b));
    EXPECT_EQ(destroyed, std::vector<std::string>{"b"});

    map.insert("a", Probe::create("a2"));  // replacing releases the old value
    // The insert above dropped the map's reference to a, so the list held the last one. The new a2
    // lives on in the map.
    list.clear();
    EXPECT_EQ(destroyed, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(map.at("missing"), nullptr);
    EXPECT_EQ(list.at(5), nullptr);
}

TEST_F(RefPoolTest, BoxedValuesKeepTheirContent) {
    RefVector<Ref> values;
    values.pushBack(BoxedString::create("Tài Xỉu"));
    // Beyond 32 bits, so a value narrowed on the way would come back changed.
    values.pushBack(BoxedInt64::create(9000000000LL));
    frames.step();
    EXPECT_EQ(static_cast<BoxedString*>(values.at(0))->getValue(), "Tài Xỉu");
    EXPECT_EQ(static_cast<BoxedInt64*>(values.at(1))->getValue(), 9000000000LL);
}

}  // namespace
