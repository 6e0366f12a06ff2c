#include <gtest/gtest.h>

#include "engine/AutoreleasePool.h"
#include "engine/Create.h"
#include "engine/Ref.h"
#include "engine/RefPtr.h"

namespace {

class Counted : public engine::Ref {
public:
    explicit Counted(int* alive) : alive_(alive) { ++*alive_; }
    ~Counted() override { --*alive_; }

    static Counted* create(int* alive, bool initSucceeds) {
        auto* made = new Counted(alive);
        // Like a node whose init schedules itself: a reference taken during init is given back.
        return engine::finishCreate(made, made->init(initSucceeds));
    }

private:
    bool init(bool succeeds) {
        retain();
        release();
        return succeeds;
    }

    int* alive_;
};

TEST(RefPtrTest, HoldsItsOwnReferenceAcrossResetsAndReleasesItAtTheEnd) {
    int alive = 0;
    {
        engine::RefPtr<Counted> held;
        auto* first = new Counted(&alive);
        held.reset(first);
        first->release();  // the caller's reference
        EXPECT_EQ(alive, 1);
        held.reset(first);  // the same object again stays alive
        EXPECT_EQ(first->getReferenceCount(), 1u);

        held.adopt(new Counted(&alive));  // takes over the new one's count and lets the first go
        EXPECT_EQ(alive, 1);
        EXPECT_EQ(held->getReferenceCount(), 1u);
        held.adopt(held.get());  // handing the held one over again changes nothing
        EXPECT_EQ(held->getReferenceCount(), 1u);
    }
    EXPECT_EQ(alive, 0);
}

TEST(FinishCreateTest, AFailedInitIsReleasedAndASuccessfulOneAutoreleased) {
    int alive = 0;
    EXPECT_EQ(Counted::create(&alive, false), nullptr);
    EXPECT_EQ(alive, 0);

    Counted* made = Counted::create(&alive, true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(alive, 1);
    engine::AutoreleasePool::getInstance().drain();
    EXPECT_EQ(alive, 0);
}

}  // namespace
