/*
 * Copies a start message into plain fields and an owned card model, from which the log line is
 * later built; a null message or one of another type leaves a fresh model at its defaults.
 */
#include "Controller/NewGameCoreController/NewCatteController/CatteStartObj.h"

#include <cstdint>

#include "Utils/TextFormat.h"
#include "catte.pb.h"
#include "engine/Log.h"

CatteStartObj* CatteStartObj::create(google::protobuf::Message* message) {
    auto* model = new CatteStartObj();
    model->convert(message);
    return model;
}

std::string CatteStartObj::getLogData() const {
    // Without a card model the log line keeps its shape, with empty text in the cards' place.
    const std::string cards = myCardInfoObj_ ? myCardInfoObj_->getLogData() : std::string();
    return TextFormat::format("user_id_move_first : %d , my_card_info_obj : %s , log_id : %d",
                              {userIdMoveFirst_, cards, logID_});
}

void CatteStartObj::printClassName() {
    setClassName("CatteStartObj");
    MyObj::printClassName();
}

void CatteStartObj::parse(google::protobuf::Message* message) {
    auto* start = dynamic_cast<CatteStartMessage*>(message);
    if (!start) {
        engine::Log::write("CatteStartObj::parse: not a CatteStartMessage, left empty");
        return;
    }
    setUserIdMoveFirst(start->useridmovefirst());
    myCardInfoObj_.adopt(CardInfoObj::create(start->mutable_mycard()));
    // Keeps the low 32 bits by way of unsigned types: 4294967301 (2^32 + 5) becomes 5, and a low
    // word of 2147483648 or more comes out negative.
    setLogID(static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(start->logid()))));
}

void CatteStartObj::print() { engine::Log::format("%s", getLogData().c_str()); }
