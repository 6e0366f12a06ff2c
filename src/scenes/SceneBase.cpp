#include "scenes/SceneBase.h"

#include "Controller/NewChatController/NewChatController.h"
#include "Controller/NewPaymentController/NewPaymentController.h"
#include "Controller/NewTaiXiuController/NewTaiXiuController.h"

SceneBase::SceneBase() {
    NewTaiXiuController::getInstance()->addNotification(this);
    NewChatController::getInstance()->addNotification(this);
    NewPaymentController::getInstance()->addNotification(this);
}

SceneBase::~SceneBase() {
    NewTaiXiuController::getInstance()->removeNotification(this);
    NewChatController::getInstance()->removeNotification(this);
    NewPaymentController::getInstance()->removeNotification(this);
}

void SceneBase::notification(int /*code*/, engine::Ref* /*payload*/) {}
