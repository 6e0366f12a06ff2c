#include "scenes/ScreenChange.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"

const engine::Scene* ScreenChange::pendingScene_ = nullptr;
ScreenChange::Kind ScreenChange::pendingKind_ = ScreenChange::Kind::PlayersOwn;
unsigned long ScreenChange::taken_ = 0;

bool ScreenChange::ask(Kind kind, const char* what, const Builder& build, const engine::SceneTransition& transition) {
    if (refuses(kind, what)) return false;
    engine::Scene* scene = build();
    if (scene == nullptr) {
        engine::Log::format("ScreenChange: %s built no screen", what);
        return false;
    }
    engine::Director::getInstance()->replaceScene(scene, transition);
    pendingScene_ = scene;
    pendingKind_ = kind;
    ++taken_;
    engine::Log::format("ScreenChange: %s", what);
    return true;
}

bool ScreenChange::refuses(Kind kind, const char* what) {
    if (!isPending() || outranksPending(kind)) return false;
    engine::Log::format("ScreenChange: %s refused; another change is pending", what);
    return true;
}

bool ScreenChange::isPending() {
    if (pendingScene_ == nullptr) return false;
    engine::Director* director = engine::Director::getInstance();
    const engine::Scene* running = director->getRunningScene();
    // Before it starts the director still holds a replacement of the running scene; once started,
    // the change lasts as long as its slide.
    const bool pending = running == pendingScene_ ? director->isInTransition() : director->isBeingReplaced(running);
    if (!pending) pendingScene_ = nullptr;
    return pending;
}

bool ScreenChange::askUnlessChangedSince(unsigned long since, Kind kind, const char* what, const Builder& build,
                                         const engine::SceneTransition& transition) {
    if (taken_ != since) {
        engine::Log::format("ScreenChange: %s dropped; the screen has changed since it was asked for", what);
        return false;
    }
    return ask(kind, what, build, transition);
}

void ScreenChange::forget() {
    pendingScene_ = nullptr;
    pendingKind_ = Kind::PlayersOwn;
    taken_ = 0;
}

// Answers come in the server's order: the later one is where the server has the player. Once the
// pending screen has started its slide, an answer is that screen's own (a leaving screen hears none).
bool ScreenChange::outranksPending(Kind kind) {
    if (rankOf(kind) > rankOf(pendingKind_)) return true;
    const bool started = engine::Director::getInstance()->getRunningScene() == pendingScene_;
    return kind == Kind::Answer && (pendingKind_ == Kind::Answer || started);
}

int ScreenChange::rankOf(Kind kind) {
    switch (kind) {
        case Kind::PlayersOwn:
        case Kind::ReturnAfterLeave:
            return 0;
        case Kind::Answer:
            return 1;
        case Kind::ToLogIn:
            return 2;
    }
    return 0;
}
