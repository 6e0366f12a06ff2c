#include "Controller/NewPaymentController/NewPaymentController.h"

NewPaymentController* NewPaymentController::getInstance() {
    static NewPaymentController* instance = new NewPaymentController();
    return instance;
}

NewPaymentController::NewPaymentController() { RegisterListener(); }

NewPaymentController::~NewPaymentController() { RemoveListener(); }
