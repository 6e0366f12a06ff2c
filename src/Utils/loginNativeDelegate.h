#pragma once

#include <string>

// Receives the host's sign-in errors (Google+, Game Center); the log-in screen implements it.
class loginNativeDelegate {
public:
    virtual ~loginNativeDelegate() = default;
    virtual void receiveErrorDesc(std::string description) = 0;
};
