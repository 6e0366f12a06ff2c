#pragma once

#include <optional>
#include <string>

#include "Controller/SessionObserver.h"
#include "scenes/GameListAsker.h"

namespace engine {
class Ref;
class Value;
}  // namespace engine

class Controller;
class SceneBase;

// The one owner of the session's events for the whole run: a lost connection and the reconnect it
// starts (silent behind the spinner, or through a table's countdown panel) up to its log-in answer,
// the log-out answer, and the host's receipt and connection messages. It is neither a screen nor a
// node, so it hears them whatever screen is up (steady, leaving, arriving or covered) and always
// leaves a way on: a working connection, or the notice whose OK and back key lead to the log-in
// screen, shown on the screen up and again on each screen that arrives until it is answered. A
// table's countdown and a silent reconnect's wait are the session's too: each arriving screen shows
// them with the seconds left; at 0 the countdown leads to the log-in screen and the wait to the
// notice, once. A reconnect ends only in an accepted log-in or in the notice, and every road to the
// log-in screen leaves no game in play behind. A player who pressed log-out is never logged back in
// by a reconnect: a lost line brings the notice. It also owns the one asker of the game list.
//
// Engine's thread only.
class SessionOwner final : public SessionObserver {
public:
    // A reconnect's spinner waits this long: behind it the host makes the connection (a silent
    // reconnect) and the server answers the log-in, each in a few seconds on a slow mobile link. A
    // host or server that never answers must not leave the spinner, which swallows every touch, up
    // for good: its time-out ends the reconnect in the notice to the log-in screen.
    static constexpr int kReconnectWaitSeconds = 20;
    // The host's session messages, registered once for the run, and the receipt's entry.
    static constexpr const char* kPurchaseGroup = "InAppPurchase";
    static constexpr const char* kConnectionGroup = "HelloSelector";
    static constexpr const char* kReceiptKey = "transactionReceipt";
    static constexpr const char* kNoNetworkKey = "Thiết bị của bạn chưa kết nối mạng ?";

    // Made with the first screen or at launch, whichever comes first; registers the host's session
    // messages and starts hearing the controllers.
    static SessionOwner* getInstance();
    // Drops the instance, which the program keeps for its whole run, so the next getInstance makes
    // a fresh one: each test starts as a new process would.
    static void destroyInstance();

    bool hear(const Controller& poster, int code, engine::Ref* payload) override;

    // A screen has entered its scene; a screen of its own (not a layer over one) shows what the
    // session still asks of the player.
    void screenEntered(SceneBase* screen);
    // The notice to the log-in screen is up and unanswered.
    bool isNoticeUp() const { return noticeText_.has_value(); }
    // Its OK: the log-in screen replaces the running one.
    void answerNotice();
    // The back key acts as the notice's OK while it is up, and does nothing on `screen` while a
    // silent reconnect's spinner is up there (the log-in screen's still ends the application);
    // true when the key was taken.
    bool takesBackKey(const SceneBase& screen);
    // A reconnect waits for its connection or log-in answer.
    bool isReconnecting() const { return reconnect_ != Reconnect::None; }
    // A spinner's wait ended by its time-out or a dropped answer. During a reconnect that ends it:
    // the log-in screen shows the failed-connection text itself (false), any other screen gets the
    // notice to the log-in screen (true).
    bool reconnectUnanswered();
    // A table's countdown reached 0 with no connection: the game is given up and the log-in screen
    // replaces the running one, once, whether a panel or the session's own count got there first.
    void reconnectCountdownEnded();
    GameListAsker& gameListAsker() { return gameListAsker_; }

private:
    // Silent: behind the spinner, for the connection and then the log-in answer (a table's reconnect
    // too, once its connection is back). Panel: a table's countdown, for the connection.
    enum class Reconnect { None, Silent, Panel };

    SessionOwner();
    ~SessionOwner();

    void registerHostMessages();
    void receiveTransaction(const engine::Value& value);
    void hostReportsConnectionFail();

    void lostConnection(const std::string& text);
    void startReconnect(SceneBase* screen, Reconnect kind);
    // The log-in controller's 11115 ended the wait; an 11116 right after it says it failed.
    void waitEnded();
    // Shows the log-in controller's error text as the notice to the log-in screen when it ends a
    // reconnect; true when it did (the log-in screen shows the text itself).
    bool reconnectFailed(const std::string& text);
    // Counts the reconnect's countdown or wait down, on the engine's clock.
    void tick(float dt);
    // Counts a table's countdown down; once its connection is back, the spinner waits for the
    // log-in answer.
    void watchPanelConnection(float dt);
    void startSilentWait(SceneBase* screen);
    // The silent wait reached 0: it ends as the spinner's time-out ends it.
    void silentWaitRanOut();
    static int secondsShown(float secondsLeft);
    void endReconnect();
    void logOutAnswered();
    void showNotice(const std::string& text);
    // Everything of the session ended: the notice, a reconnect and its mark, the played game.
    void forgetSession();

    // The screen of the running scene, or null while that scene is being replaced (the arriving
    // one shows what it must when it enters).
    static SceneBase* screenUp();
    static bool isLogInScreen(const SceneBase* screen);

    Reconnect reconnect_ = Reconnect::None;
    // What a table's countdown, or a silent reconnect's wait, has left, on the engine's clock.
    float countdownLeft_ = 0.0f;
    float silentWaitLeft_ = 0.0f;
    bool waitJustEnded_ = false;
    // A reconnect's failure was shown in this frame.
    bool failureShown_ = false;
    std::optional<std::string> noticeText_;
    GameListAsker gameListAsker_;

    static SessionOwner* s_instance;
};
