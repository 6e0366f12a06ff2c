#pragma once

#include <string>

// Hears a send-money form confirm a transfer.
class SendMoneyDelegate {
public:
    virtual void afterSendMoneyYes(std::string receiver, long long amount) = 0;

protected:
    ~SendMoneyDelegate() = default;
};
