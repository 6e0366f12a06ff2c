/*
 * Copies one player's id and status out of a protobuf message and renders both as numbers for the
 * log.
 */
#include "Controller/NewGameCoreController/NewCatteController/CatteStatusObj.h"

#include "Utils/TextFormat.h"
#include "engine/Log.h"

CatteStatusObj* CatteStatusObj::create(google::protobuf::Message* message) {
    auto* model = new CatteStatusObj();
    model->convert(message);
    return model;
}

std::string CatteStatusObj::getLogData() const {
    return TextFormat::format("user_id : %d , status : %d", {userID_, static_cast<int>(status_)});
}

void CatteStatusObj::printClassName() {
    setClassName("CatteStatusObj");
    MyObj::printClassName();
}

void CatteStatusObj::parse(google::protobuf::Message* message) {
    auto* status = dynamic_cast<CatteStatusMessage*>(message);
    // The cast also gives null for a null message, so either case ends here and a fresh model
    // keeps user 0 and STATUS_NORMAL.
    if (!status) {
        engine::Log::write("CatteStatusObj::parse: not a CatteStatusMessage, left empty");
        return;
    }
    setUserID(status->userid());
    setStatus(status->status());
}

void CatteStatusObj::print() { engine::Log::format("%s", getLogData().c_str()); }
