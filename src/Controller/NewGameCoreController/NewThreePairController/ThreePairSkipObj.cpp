/*
 * Fills a small model from a TPSkipMessage: create builds the object and passes the message to
 * convert, and parse copies the user id and the display time.
 */
#include "Controller/NewGameCoreController/NewThreePairController/ThreePairSkipObj.h"

#include "engine/Log.h"
#include "threepair.pb.h"

ThreePairSkipObj* ThreePairSkipObj::create(google::protobuf::Message* message) {
    auto* model = new ThreePairSkipObj();
    model->convert(message);
    return model;
}

void ThreePairSkipObj::printClassName() {
    setClassName("ThreePairSkipObj");
    MyObj::printClassName();
}

void ThreePairSkipObj::parse(google::protobuf::Message* message) {
    // The cast gives null for a null message as well as for another type; both are logged and
    // leave the fields as they were, zero on a new object.
    auto* skip = dynamic_cast<TPSkipMessage*>(message);
    if (!skip) {
        engine::Log::write("ThreePairSkipObj::parse: not a TPSkipMessage, left empty");
        return;
    }
    setUserID(skip->userid());
    setTimeAction(skip->timeaction());
}

void ThreePairSkipObj::print() {
    engine::Log::format("user_id : %d", userID_);
    engine::Log::format("time_action : %f", timeAction_);
}
