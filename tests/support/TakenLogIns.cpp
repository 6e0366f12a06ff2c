/*
 * Registers itself as a listener for as long as it lives and, for a log-in heard while the line is
 * up, stores the server's request count at that moment beside the user id.
 */
#include "support/TakenLogIns.h"

#include <algorithm>

#include "Controller/LoggedInPlayer.h"
#include "Network/SocketAdapter/GlobalMessageHanlder.h"

TakenLogIns::TakenLogIns(std::function<size_t()> requestsRead, std::function<bool()> lineUp)
    : requestsRead_(std::move(requestsRead)), lineUp_(std::move(lineUp)) {
    RegisterListener();
}

TakenLogIns::~TakenLogIns() { RemoveListener(); }

void TakenLogIns::keepListening() {
    // Searches the current list first, so a listener still on it is not registered a second time.
    const std::vector<MessageDelegate*> listeners = GlobalMessageHanlder::shareInstance()->getListeners();
    if (std::find(listeners.begin(), listeners.end(), this) == listeners.end()) RegisterListener();
}

void TakenLogIns::onLogInTaken(const LoggedInPlayer& player) {
    if (lineUp_()) taken_.emplace_back(requestsRead_(), player.userId);
}
