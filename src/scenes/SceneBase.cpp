#include "scenes/SceneBase.h"

#include "Controller/NewChatController/NewChatController.h"
#include "Controller/NewGameController/NewGameController.h"
#include "Controller/NewPaymentController/NewPaymentController.h"
#include "Controller/NewPlayerController/NewPlayerController.h"
#include "Controller/NewTaiXiuController/NewTaiXiuController.h"

SceneBase::SceneBase() {
    NewTaiXiuController::getInstance()->addNotification(this);
    NewChatController::getInstance()->addNotification(this);
    NewGameController::getInstance()->addNotification(this);
    NewPaymentController::getInstance()->addNotification(this);
    NewPlayerController::getInstance()->addNotification(this);
}

SceneBase::~SceneBase() {
    NewTaiXiuController::getInstance()->removeNotification(this);
    NewChatController::getInstance()->removeNotification(this);
    NewGameController::getInstance()->removeNotification(this);
    NewPaymentController::getInstance()->removeNotification(this);
    NewPlayerController::getInstance()->removeNotification(this);
}

void SceneBase::notification(int /*code*/, engine::Ref* /*payload*/) {}
