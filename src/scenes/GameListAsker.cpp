/*
 * Sends the game list request and repeats it on a scheduler timer until an answer arrives. Two
 * flags steer it: answered_ bars further requests for the session, and out_ bars a second one
 * while the timer runs. The wait ends through stopRetrying(), which clears out_ and the timer
 * together, so that a later askUnlessAnswered() is free to send.
 */
#include "scenes/GameListAsker.h"

#include "Controller/NewLoginController/NewLoginController.h"
#include "Controller/NewPlayerController/NewPlayerController.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace {

constexpr const char* kRetryKey = "GameListAsker::retry";

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

bool loggedIn() { return NewLoginController::getInstance()->isLoggedInOnThisConnection(); }

}  // namespace

// The scheduled lambda holds this, so the timer must not outlive the object.
GameListAsker::~GameListAsker() { stopRetrying(); }

void GameListAsker::askUnlessAnswered() {
    if (answered_ || out_) return;
    if (!loggedIn()) {
        engine::Log::write("GameListAsker: no accepted log-in on this connection; the game list waits for one");
        return;
    }
    ask();
}

void GameListAsker::answered() {
    answered_ = true;
    stopRetrying();
}

// Leaves answered_ as it is: a list received before the loss is not asked for again after the
// reconnect.
void GameListAsker::lineLost() { stopRetrying(); }

void GameListAsker::sessionEnded() {
    answered_ = false;
    stopRetrying();
}

void GameListAsker::ask() {
    NewPlayerController::getInstance()->request_GetListGameID();
    out_ = true;
    // The period starts again with every request.
    scheduler()->unschedule(kRetryKey, this);
    scheduler()->schedule([this](float) { retry(); }, this, kRetrySeconds, false, kRetryKey);
}

// A lost answer would leave the lobby with no game to open for good.
void GameListAsker::retry() {
    if (!loggedIn()) {
        // The reconnect's accepted log-in asks.
        engine::Log::write("GameListAsker: the game list's retry is due with no accepted log-in; it waits");
        stopRetrying();
        return;
    }
    engine::Log::write("GameListAsker: still no game list; asked again");
    ask();
}

void GameListAsker::stopRetrying() {
    out_ = false;
    scheduler()->unschedule(kRetryKey, this);
}
