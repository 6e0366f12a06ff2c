/*
 * Checks that one room controller at most is current and that replacing it swaps everything tied
 * to it. setInstance initialises the new controller, takes the old one off the listener list and
 * destroys it. GameController reports this through a counter and a flag that belong to the test.
 */
#include <gtest/gtest.h>

#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "Network/SocketAdapter/GlobalMessageHanlder.h"

namespace {

// A card game's controller as the games make it: a new one handed to setInstance.
class GameController : public NewGameCoreController {
public:
    // The returned pointer is borrowed: it is valid until another controller, or null, is set.
    static GameController* create(int* initCalls, bool* destroyed) {
        auto* controller = new GameController(initCalls, destroyed);
        setInstance(controller);
        return controller;
    }
    bool init() override {
        ++*initCalls_;
        return NewGameCoreController::init();
    }

private:
    GameController(int* initCalls, bool* destroyed) : initCalls_(initCalls), destroyed_(destroyed) {}
    ~GameController() override { *destroyed_ = true; }

    // Both pointers refer to the test's locals, so they can still be read after the controller is
    // gone.
    int* initCalls_;
    bool* destroyed_;
};

bool listening(MessageDelegate* listener) {
    for (MessageDelegate* entry : GlobalMessageHanlder::shareInstance()->getListeners()) {
        if (entry == listener) return true;
    }
    return false;
}

TEST(RoomControllerTest, OneRoomControllerAtATime) {
    NewGameCoreController* bare = NewGameCoreController::getInstance();
    EXPECT_EQ(NewGameCoreController::getInstance(), bare);
    EXPECT_TRUE(listening(bare));

    int firstInits = 0;
    int secondInits = 0;
    bool firstGone = false;
    bool secondGone = false;
    GameController* first = GameController::create(&firstInits, &firstGone);
    EXPECT_EQ(NewGameCoreController::getInstance(), first);
    EXPECT_EQ(firstInits, 1);
    // The list holds just the new controller, so the bare one has left it.
    EXPECT_EQ(GlobalMessageHanlder::shareInstance()->getListeners(), std::vector<MessageDelegate*>{first});

    // Setting the current controller again must neither destroy nor initialise it a second time.
    NewGameCoreController::setInstance(first);
    EXPECT_FALSE(firstGone);
    EXPECT_EQ(firstInits, 1);

    GameController* second = GameController::create(&secondInits, &secondGone);
    EXPECT_TRUE(firstGone);
    EXPECT_EQ(GlobalMessageHanlder::shareInstance()->getListeners(), std::vector<MessageDelegate*>{second});

    NewGameCoreController::setInstance(nullptr);
    EXPECT_TRUE(secondGone);
    // Asked through hasInstance, because getInstance would create a new controller.
    EXPECT_FALSE(NewGameCoreController::hasInstance());
    EXPECT_TRUE(GlobalMessageHanlder::shareInstance()->getListeners().empty());
}

}  // namespace
