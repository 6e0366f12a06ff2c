#pragma once

#include <functional>

#include "engine/SceneTransition.h"

namespace engine {
class Scene;
}  // namespace engine

// The one place that replaces the running screen. The engine keeps the last scene asked for in a
// frame, and a leaving screen's actions still run during the next one's slide, so several roads
// asking at once (two fingers, the back key and a notice's OK, a server that sends a leave and a
// join in one read) would otherwise let whichever asks last win. Here a change is pending from the
// moment it is taken until its screen has arrived (its slide ended), and a change asked for
// meanwhile is taken only when it is of a stronger kind, an answer after an answer, or an answer
// once the pending screen has started its slide; a change that loses is logged and its screen is
// never built.
//
// Engine's thread only.
class ScreenChange {
public:
    // Weakest first.
    enum class Kind {
        // A screen's own button, key or dialog.
        PlayersOwn,
        // The room list once the own leave's wait has run out.
        ReturnAfterLeave,
        // A server's answer that moves the player: a join's table, a room list, the log-in's lobby.
        Answer,
        // The lost connection's notice answered, the log-out answer, the reconnect countdown's end.
        ToLogIn,
    };
    using Builder = std::function<engine::Scene*()>;

    // Replaces the running screen by the one `build` makes, unless a change that `kind` does not
    // outrank is pending; true when taken. `what` names the change in the log.
    static bool ask(Kind kind, const char* what, const Builder& build,
                    const engine::SceneTransition& transition = engine::SceneTransition::none());
    // Whether a change asked for now would be refused (logged when it would).
    static bool refuses(Kind kind, const char* what);
    static bool isPending();

    // For a change asked for later (a delayed return): it is refused when any change has been taken
    // since the mark.
    static unsigned long mark() { return taken_; }
    static bool askUnlessChangedSince(unsigned long since, Kind kind, const char* what, const Builder& build,
                                      const engine::SceneTransition& transition);

    // Nothing pending, as at the start of a run.
    static void forget();

private:
    static bool outranksPending(Kind kind);
    static int rankOf(Kind kind);

    // Only compared with the director's scenes, never used: the director holds the scene.
    static const engine::Scene* pendingScene_;
    static Kind pendingKind_;
    static unsigned long taken_;
};
