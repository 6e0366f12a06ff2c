#pragma once

#include "Controller/MyObj.h"
#include "Controller/NewEventController/EventInfoObj.h"
#include "engine/RefVector.h"

// The server's list of events, in its order.
class GetEventObj : public MyObj {
public:
    // From a GetEventMessage (null or another kind gives an empty list); one reference, held by
    // the caller.
    static GetEventObj* create(google::protobuf::Message* message);

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

    virtual engine::RefVector<EventInfoObj> getListEventInfoObj() const { return events_; }
    virtual void setListEventInfoObj(const engine::RefVector<EventInfoObj>& list) { events_ = list; }

protected:
    GetEventObj() = default;

private:
    engine::RefVector<EventInfoObj> events_;
};
