/*
 * Holds the server address and three flags as static state, and starts a log-in's connection.
 * ConnectServer stores the address, makes the message queues the network's delegate, puts the
 * controllers in the delivery list and only then asks the host to connect. ReconnectServer reads
 * the stored address back and works with whatever delegate and listeners are in place.
 */
#include "Network/SocketAdapter/GlobalService.h"

#include <algorithm>

#include "Controller/NewChatController/NewChatController.h"
#include "Controller/NewEventController/NewEventController.h"
#include "Controller/NewGameController/NewGameController.h"
#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Controller/NewMiniPokerController/NewMiniPokerController.h"
#include "Controller/NewPaymentController/NewPaymentController.h"
#include "Controller/NewPlayerController/NewPlayerController.h"
#include "Controller/NewSlotMachineController/NewSlotMachineController.h"
#include "Controller/NewTaiXiuController/NewTaiXiuController.h"
#include "Network/SocketAdapter/GlobalMessageHanlder.h"
#include "Network/SocketAdapter/NetworkController.h"
#include "engine/Log.h"

std::string GlobalService::m_ServerIP;
int GlobalService::m_ServerPort = GlobalService::kDefaultPort;
bool GlobalService::_bUpdatePayment = false;
bool GlobalService::_bHideGooglePlus = false;
bool GlobalService::_bHideGameCenter = false;

void GlobalService::resetToStart() {
    m_ServerIP.clear();
    m_ServerPort = kDefaultPort;
    _bUpdatePayment = false;
    _bHideGooglePlus = false;
    _bHideGameCenter = false;
}

namespace {

bool isListening(MessageDelegate* listener) {
    // The list comes back as a copy, so this is a linear search by pointer that a later change to
    // the listeners cannot disturb.
    const std::vector<MessageDelegate*> listeners = GlobalMessageHanlder::shareInstance()->getListeners();
    return std::find(listeners.begin(), listeners.end(), listener) != listeners.end();
}

// A controller that registers only in its constructor drops out of delivery at log-out; it takes
// its usual place again at the next log-in.
void listenAgain(MessageHandler* controller) {
    // A listener already present keeps its place, whereas RegisterListener removes it and appends
    // it at the end. The argument's getInstance has run by now, so a controller that registered
    // while being constructed is found and not listed twice.
    if (!isListening(controller)) GlobalService::AddMessageListener(controller);
}

}  // namespace

void GlobalService::ConnectServer(const std::string& host, int port) {
    engine::Log::format("GlobalService::ConnectServer ip : %s - port : %d", host.c_str(), port);
    m_ServerIP = host;
    m_ServerPort = port;
    NetworkController* network = NetworkController::sharedNetworkController();
    // While the delegate is null, NetworkController drops the host's callbacks and leaves its
    // flags unchanged.
    network->setMessageDelegate(nullptr);
    network->setMessageDelegate(GlobalMessageHanlder::shareInstance());

    // This order becomes the delivery order when the list starts out empty. With the full roster
    // already listed, the first two stay put and the six RegisterListener calls move their
    // controllers, in this order, behind everything else.
    listenAgain(NewTaiXiuController::getInstance());
    listenAgain(NewChatController::getInstance());
    NewPaymentController::getInstance()->RegisterListener();
    NewLoginController::getInstance()->RegisterListener();
    NewGameController::getInstance()->RegisterListener();
    NewPlayerController::getInstance()->RegisterListener();
    NewEventController::getInstance()->RegisterListener();
    NewSlotMachineController::getInstance()->RegisterListener();
    // These two join only if they already exist; a log-in does not bring them into being.
    if (NewMiniPokerController::hasInstance()) listenAgain(NewMiniPokerController::getInstance());
    if (NewGameCoreController::hasInstance()) listenAgain(NewGameCoreController::getInstance());

    // Last, because the answer comes on the host's thread and needs the delegate in place to be
    // recorded and queued.
    network->connect(host, port);
}

void GlobalService::ReconnectServer() {
    NetworkController::sharedNetworkController()->connect(m_ServerIP, m_ServerPort);
}

void GlobalService::AddMessageListener(MessageDelegate* listener) {
    GlobalMessageHanlder::shareInstance()->AddMessageListener(listener);
}

void GlobalService::RemoveMessageListener(MessageDelegate* listener) {
    GlobalMessageHanlder::shareInstance()->RemoveMessageListener(listener);
}
