#pragma once

// Receives a display name chosen on a button.
class DisplayNameDelegate {
public:
    virtual ~DisplayNameDelegate() = default;
    virtual void afterCreateButton(const char* name) = 0;
};
