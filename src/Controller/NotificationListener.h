#pragma once

namespace engine {
class Ref;
}  // namespace engine

class SceneBase;

// What a controller needs of a screen that listens to it; SceneBase implements it, so the
// controllers reach screens without knowing the screen base.
class NotificationListener {
public:
    // The screen's reaction to a notification code; the payload is only lent for the call.
    virtual void notification(int code, engine::Ref* payload) = 0;
    // True once the screen asked to leave the controllers' lists after the current notification.
    virtual bool getAllowRemoveNotification() const = 0;
    // True once the screen's replacement has been asked for: it acts on no more answers, which the
    // screen that will stay receives.
    virtual bool isLeaving() const = 0;

    // The listener side of a screen; defined beside SceneBase, where the screen's class is known.
    static NotificationListener* of(SceneBase* screen);

protected:
    ~NotificationListener() = default;
};
