#pragma once

#include "engine/Layer.h"

// The base of every screen and the receiver of the controllers' notifications. Constructing a
// screen registers it with the controllers every screen listens to; destroying it unregisters it.
class SceneBase : public engine::Layer {
public:
    ~SceneBase() override;

    // A screen's reaction to a notification code; the payload is only lent for the call. The
    // base ignores every code.
    virtual void notification(int code, engine::Ref* payload);

    // True when the screen asks to be dropped from the controllers' lists after a broadcast.
    virtual bool getAllowRemoveNotification() const { return allowRemoveNotification_; }
    virtual void setAllowRemoveNotification(bool allow) { allowRemoveNotification_ = allow; }

protected:
    SceneBase();

private:
    bool allowRemoveNotification_ = false;
};
