#pragma once

#include "Controller/Controller.h"
#include "Network/SocketAdapter/MessageHandler.h"

// The room controller: the base of every card game's controller. One exists at a time; choosing a
// game replaces it, log-out removes it.
class NewGameCoreController : public MessageHandler, public Controller {
public:
    // The current room controller; a bare one is made when there is none.
    static NewGameCoreController* getInstance();
    // Deletes the current controller (unless it is `controller`) and makes `controller` current,
    // calling its init(). Null at log-out.
    static void setInstance(NewGameCoreController* controller);
    // True while a room controller is current.
    static bool hasInstance();

    bool init() override;

    void onConnectionFail() override;
    void onDisconnected() override;
    void onConnectOK() override;

protected:
    NewGameCoreController();
    ~NewGameCoreController() override;

private:
    static NewGameCoreController* s_instance;
};
