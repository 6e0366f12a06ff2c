/*
 * Reads the room and user totals of a GetServerInfo message into a small counted object. A message
 * of another type is logged and leaves both totals untouched, which on a new object means 0.
 */
#include "Controller/NewPlayerController/ServerInfoObj.h"

#include "engine/Log.h"
#include "player.pb.h"

ServerInfoObj* ServerInfoObj::create(google::protobuf::Message* message) {
    auto* figures = new ServerInfoObj();
    figures->convert(message);
    return figures;
}

void ServerInfoObj::printClassName() {
    setClassName("ServerInfoObj");
    MyObj::printClassName();
}

void ServerInfoObj::parse(google::protobuf::Message* message) {
    const auto* figures = dynamic_cast<const GetServerInfo*>(message);
    if (!figures) {
        engine::Log::write("ServerInfoObj::parse: not a GetServerInfo, figures left at 0");
        return;
    }
    setTotalRoom(figures->totalroom());
    setTotalUser(figures->totaluser());
}

void ServerInfoObj::print() {}
