#include "Controller/NewGameCoreController/NewGameCaoController/CaoStopObj.h"

#include "cao.pb.h"
#include "engine/Log.h"

CaoStopObj* CaoStopObj::create(google::protobuf::Message* message) {
    auto* model = new CaoStopObj();
    model->convert(message);
    return model;
}

CardInfoObj* CaoStopObj::getCardInfoWithUserID(int userId) const {
    for (CardInfoObj* record : listCardInfo_) {
        if (record->getUserID() == userId) return record;
    }
    return nullptr;
}

CaoResultObj* CaoStopObj::getCaoResultWithUserID(int userId) const {
    for (CaoResultObj* result : listCaoResultObj_) {
        if (result->getUserID() == userId) return result;
    }
    return nullptr;
}

void CaoStopObj::printClassName() {
    setClassName("CaoStopObj");
    MyObj::printClassName();
}

void CaoStopObj::parse(google::protobuf::Message* message) {
    auto* stop = dynamic_cast<CaoStopMessage*>(message);
    if (!stop) {
        engine::Log::write("CaoStopObj::parse: not a CaoStopMessage, left empty");
        return;
    }
    for (CardInfo& info : *stop->mutable_cards()) {
        CardInfoObj* record = CardInfoObj::create(&info);
        listCardInfo_.pushBack(record);
        record->release();
    }
    for (CaoResultInfo& info : *stop->mutable_info()) {
        CaoResultObj* result = CaoResultObj::create(&info);
        listCaoResultObj_.pushBack(result);
        result->release();
    }
}

void CaoStopObj::print() {}
