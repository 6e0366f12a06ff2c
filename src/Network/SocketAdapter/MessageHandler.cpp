#include "Network/SocketAdapter/MessageHandler.h"

#include <typeinfo>

#include "Network/SocketAdapter/AreaTable.h"
#include "Network/SocketAdapter/GlobalService.h"
#include "dravo.pb.h"

void MessageHandler::onMessage(google::protobuf::Message* message) {
    // typeid, not the descriptor: it is the cheaper check.
    if (message == nullptr || typeid(*message) != typeid(DravoMessage)) return;
    auto* envelope = static_cast<DravoMessage*>(message);
    // An area message that is absent is never made up (see lacksAreaMessage).
    if (const AreaTable::Area* area = AreaTable::shared().forMsgType(envelope->msgtype())) {
        area->deliver(*this, *envelope);
    }
}

bool MessageHandler::lacksAreaMessage(const DravoMessage& envelope) {
    return AreaTable::shared().lacksAreaMessage(envelope);
}

void MessageHandler::RegisterListener() {
    GlobalService::RemoveMessageListener(this);
    GlobalService::AddMessageListener(this);
}

void MessageHandler::RemoveListener() { GlobalService::RemoveMessageListener(this); }
