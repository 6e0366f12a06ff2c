#pragma once

namespace engine {
class Ref;
}

class SceneBase;
class TaiXiuBetObj;
class TaiXiuDialog;

// Hands the Tài Xỉu and chat notifications to the one Tài Xỉu window, which travels with the
// floating button from screen to screen. Every screen hears these codes, but only the current one
// passes them on: a screen layered over another, or both screens of a slide, would otherwise each
// show the chat line, ask for the money and open the chart.
//
// Engine's thread only.
class TaiXiuRelay {
public:
    TaiXiuRelay() = delete;

    // True when the code is the window's, whichever screen heard it; the screen then does nothing
    // more with it. The payload is only lent for the call.
    static bool relay(int code, engine::Ref* payload, SceneBase& screen);
    // Opens the chart dialog on the screen, replacing one already open there.
    static void openChart(SceneBase& screen);

private:
    static bool isForTheWindow(int code);
    static void handOn(int code, engine::Ref* payload, SceneBase& screen);
    static void showRound(engine::Ref* payload);
    static void showResult(engine::Ref* payload);
    static void showBet(engine::Ref* payload);
    static void showUpdate(engine::Ref* payload);
    static void showListedOwnBets(TaiXiuDialog& dialog, const TaiXiuBetObj* bet);
    static void showCanCua(engine::Ref* payload);
    static void showChatHistory(engine::Ref* payload);
    static void showChatLine(engine::Ref* payload);
};
