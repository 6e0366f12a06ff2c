/*
 * Copies the module id and shutdown time out of a MaintenanceInfo message into a reference-counted
 * object, and can write both to the log.
 */
#include "Controller/NewGameController/MaintenanceInfoObj.h"

#include "data.pb.h"
#include "engine/Log.h"

MaintenanceInfoObj* MaintenanceInfoObj::create(google::protobuf::Message* message) {
    auto* notice = new MaintenanceInfoObj();
    notice->convert(message);
    return notice;
}

void MaintenanceInfoObj::printClassName() {
    setClassName("MaintenanceInfoObj");
    MyObj::printClassName();
}

void MaintenanceInfoObj::parse(google::protobuf::Message* message) {
    // The cast gives null for a null message as well as for another type; both fields then keep
    // their initial 0.
    auto* notice = dynamic_cast<MaintenanceInfo*>(message);
    if (!notice) {
        engine::Log::write("MaintenanceInfoObj::parse: not a MaintenanceInfo, notice left empty");
        return;
    }
    setModuleID(notice->moduleid());
    setTimeShutDown(notice->timeshutdown());
}

void MaintenanceInfoObj::print() {
    engine::Log::format("module_id : %d ", moduleID_);
    engine::Log::format("time_shutdown : %d ", timeShutDown_);
}
