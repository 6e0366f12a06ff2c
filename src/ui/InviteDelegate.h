#pragma once

// Hears the accept button of the invitation banner (PanelInvite).
class InviteDelegate {
public:
    virtual void afterTouchConfirmInviteOk() = 0;

protected:
    ~InviteDelegate() = default;
};
