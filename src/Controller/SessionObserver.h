#pragma once

namespace engine {
class Ref;
}  // namespace engine

class Controller;

// Hears every code a controller posts, before the screens, whatever screens are registered. The
// session's owner is one: a lost connection or a log-out answer must reach it although the screen
// on show may be leaving, arriving or listening to other controllers. One at a time.
class SessionObserver {
public:
    // True when the observer has answered the code itself, so no screen acts on it as well.
    virtual bool hear(const Controller& poster, int code, engine::Ref* payload) = 0;

    static void install(SessionObserver* observer);
    static void uninstall(const SessionObserver* observer);
    static SessionObserver* installed() { return s_installed; }

protected:
    ~SessionObserver() = default;

private:
    static SessionObserver* s_installed;
};
