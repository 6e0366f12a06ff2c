#pragma once

#include "Controller/Controller.h"
#include "Network/SocketAdapter/MessageHandler.h"

class GetEventObj;

// The events controller: asks for the server's list of events, keeps the latest answer for the
// events screen and its banners, and posts 11216 when one arrives.
// Created on first use; lives until the process ends. Engine's thread only.
class NewEventController : public MessageHandler, public Controller {
public:
    static NewEventController* getInstance();
    // Drops the instance, which the program keeps for its whole run, so the next getInstance makes a
    // fresh one: each test starts as a new process would.
    static void destroyInstance();

    void onConnectOK() override;
    void onConnectionFail() override;
    void onDisconnected() override;
    // GET_LIST_EVENT replaces the kept list (an answer without one keeps an empty list) and posts
    // 11216; other commands are ignored.
    void onEventMessage(EventMessage* message) override;

    // A new EventMessage with the command; a GetEventMessage payload becomes its list, any other
    // payload is dropped. Null for a command outside EventCommand.
    google::protobuf::Message* createMessage(int subCommand, google::protobuf::Message* payload) override;
    // Asks for the list of events (GET_LIST_EVENT, no payload).
    void request_GetListEvents();

    // The list of the latest answer; null before the first.
    virtual GetEventObj* getEventsObj() const { return events_; }
    // Keeps the list (retained) and releases the previous one.
    virtual void setEventsObj(GetEventObj* events);

private:
    NewEventController();
    ~NewEventController() override;

    GetEventObj* events_ = nullptr;
    static NewEventController* s_instance;
};
