/*
 * Copies the countdown and the delay out of a TimeAutoStart. A null message or one of another type
 * is logged and leaves both at 0 in a new object.
 */
#include "Controller/NewGameCoreController/TimeAutoStartObj.h"

#include "common.pb.h"
#include "engine/Log.h"

TimeAutoStartObj* TimeAutoStartObj::create(google::protobuf::Message* message) {
    auto* model = new TimeAutoStartObj();
    model->convert(message);
    return model;
}

void TimeAutoStartObj::printClassName() {
    setClassName("TimeAutoStartObj");
    MyObj::printClassName();
}

void TimeAutoStartObj::parse(google::protobuf::Message* message) {
    auto* source = dynamic_cast<TimeAutoStart*>(message);
    if (!source) {
        engine::Log::write("TimeAutoStartObj::parse: not a TimeAutoStart, left empty");
        return;
    }
    // The two values are stored as sent and kept apart: the delay is not added to or taken from
    // the countdown.
    setTimeCountDown(source->countdown());
    setTimeDelay(source->timedelay());
}

void TimeAutoStartObj::print() {
    engine::Log::format("time_count_down : %d", timeCountDown_);
    engine::Log::format("time_delay : %d", timeDelay_);
}
