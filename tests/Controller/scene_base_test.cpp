/*
 * Checks that making a screen, here a NotificationSpy, enters it in five shared controllers and
 * that destroying it takes it out again. The listener list of the message queue shows which
 * controllers exist and in what order they joined.
 */
#include <gtest/gtest.h>

#include "Controller/NewChatController/NewChatController.h"
#include "Controller/NewGameController/NewGameController.h"
#include "Controller/NewPaymentController/NewPaymentController.h"
#include "Controller/NewPlayerController/NewPlayerController.h"
#include "Controller/NewTaiXiuController/NewTaiXiuController.h"
#include "Network/SocketAdapter/GlobalMessageHanlder.h"
#include "support/EngineScope.h"
#include "support/NotificationSpy.h"

namespace {

std::vector<Controller*> everyScreensControllers() {
    return {NewTaiXiuController::getInstance(), NewChatController::getInstance(), NewGameController::getInstance(),
            NewPaymentController::getInstance(), NewPlayerController::getInstance()};
}

TEST(SceneBaseTest, TheFirstScreenCreatesTheControllersEveryScreenJoinsInOrder) {
    EngineScope scope;  // a screen's children wait in the pool; the scope drains it
    GlobalMessageHanlder* queues = GlobalMessageHanlder::shareInstance();
    // Starting without listeners is what proves that the first screen brought the controllers in.
    ASSERT_TRUE(queues->getListeners().empty());

    NotificationSpy::Holder first = NotificationSpy::make();
    const std::vector<MessageDelegate*> created = queues->getListeners();
    EXPECT_EQ(created,
              (std::vector<MessageDelegate*>{NewTaiXiuController::getInstance(), NewChatController::getInstance(),
                                             NewGameController::getInstance(), NewPaymentController::getInstance(),
                                             NewPlayerController::getInstance()}));

    NotificationSpy::Holder second = NotificationSpy::make();
    // The second screen reuses the controllers: a repeated registration would make this list
    // longer.
    EXPECT_EQ(queues->getListeners(), created);
    for (Controller* controller : everyScreensControllers()) {
        EXPECT_EQ(controller->getScreens(), (std::vector<SceneBase*>{first.get(), second.get()}));
    }
}

TEST(SceneBaseTest, ADestroyedScreenLeavesEveryController) {
    // Declared first, so it is destroyed last, after the screens.
    EngineScope scope;
    NotificationSpy::Holder staying = NotificationSpy::make();
    NotificationSpy::Holder leaving = NotificationSpy::make();
    // Destroys one screen while the other lives, so the loop shows that only the destroyed one is
    // removed.
    leaving.reset();

    for (Controller* controller : everyScreensControllers()) {
        EXPECT_EQ(controller->getScreens(), std::vector<SceneBase*>{staying.get()});
    }
}

}  // namespace
