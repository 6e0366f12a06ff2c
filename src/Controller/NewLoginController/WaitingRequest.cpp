#include "Controller/NewLoginController/WaitingRequest.h"

void WaitingRequest::release() {
    // Moved out first: sending may ask to wait again.
    Send send = std::move(send_);
    send_ = nullptr;
    if (send) send();
}
