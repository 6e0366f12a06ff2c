/*
 * Copies the two ids of a CatteEatCardMessage into a model and writes them as one log line, which
 * print and getLogData share.
 */
#include "Controller/NewGameCoreController/NewCatteController/CatteEatCardObj.h"

#include "Utils/TextFormat.h"
#include "catte.pb.h"
#include "engine/Log.h"

CatteEatCardObj* CatteEatCardObj::create(google::protobuf::Message* message) {
    auto* model = new CatteEatCardObj();
    model->convert(message);
    return model;
}

std::string CatteEatCardObj::getLogData() const {
    return TextFormat::format("last_user_id : %d , card_id_dis : %d ", {lastUserID_, cardIdDis_});
}

void CatteEatCardObj::printClassName() {
    setClassName("CatteEatCardObj");
    MyObj::printClassName();
}

void CatteEatCardObj::parse(google::protobuf::Message* message) {
    auto* eat = dynamic_cast<CatteEatCardMessage*>(message);
    // On a wrong type both ids stay 0 in a new object, so 0 can mean unread.
    if (!eat) {
        engine::Log::write("CatteEatCardObj::parse: not a CatteEatCardMessage, left empty");
        return;
    }
    setLastUserID(eat->lastuserid());
    setCardIdDis(eat->carddisid());
}

// The text goes in as an argument, so a percent sign in it is not taken as a format.
void CatteEatCardObj::print() { engine::Log::format("%s", getLogData().c_str()); }
