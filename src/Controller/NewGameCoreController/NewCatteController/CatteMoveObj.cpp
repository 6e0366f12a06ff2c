/*
 * Models a Catte move, either from a server message or from a leading card alone. parse nests the
 * moved card, the leading card and a CatteNextTurnObj derived from the fields just read; the other
 * create fills only the cards, the next turn and the stage. getLogData therefore accepts null for
 * every nested object.
 */
#include "Controller/NewGameCoreController/NewCatteController/CatteMoveObj.h"

#include "Utils/TextFormat.h"
#include "Utils/WireEnum.h"
#include "catte.pb.h"
#include "engine/Log.h"

namespace {

std::string textOf(const CardInfoObj* card) { return card ? card->getLogData() : std::string(); }

}  // namespace

CatteMoveObj* CatteMoveObj::create(google::protobuf::Message* message) {
    auto* model = new CatteMoveObj();
    model->convert(message);
    return model;
}

CatteMoveObj* CatteMoveObj::create(CardInfoObj* card, int nextTurnId, int stage) {
    auto* model = new CatteMoveObj();
    // Both members point at the same card object, each through its own counted reference, so a
    // change to one record shows in the other. The caller's reference stays the caller's.
    model->setCardInfo(card);
    model->setMaxCardInfo(card);
    model->setNextTurnID(nextTurnId);
    model->setStage(stage);
    return model;
}

std::string CatteMoveObj::getLogData() const {
    const std::string nextTurn = catteNextTurnObj_ ? catteNextTurnObj_->getLogData() : std::string();
    return TextFormat::format(
               "card_info : %s , next_turn_id : %d , is_thiep_bai : %d , stage : %d , max_card_info : %s "
               ", is_end_stage : %d , is_chung_bai : %d , catte_next_turn_obj : ",
               {textOf(cardInfo_), nextTurnID_, isThiepBai_ ? 1 : 0, stage_, textOf(maxCardInfo_), isEndStage_ ? 1 : 0,
                isChungBai_ ? 1 : 0}) +
           nextTurn + TextFormat::format(" , type_move : %d", {static_cast<int>(typeMove_)});
}

void CatteMoveObj::printClassName() {
    setClassName("CatteMoveObj");
    MyObj::printClassName();
}

void CatteMoveObj::parse(google::protobuf::Message* message) {
    auto* move = dynamic_cast<CatteMoveMessage*>(message);
    if (!move) {
        engine::Log::write("CatteMoveObj::parse: not a CatteMoveMessage, left empty");
        return;
    }
    cardInfo_.adopt(CardInfoObj::create(move->mutable_cardinfo()));
    setNextTurnID(move->nextturn());
    setIsThiepBai(move->isthiepbai());
    setStage(move->stage());
    maxCardInfo_.adopt(CardInfoObj::create(move->mutable_maxcard()));
    setIsEndStage(move->isendstage());
    setIsChungBai(move->ischungbai());
    // Needs the card, next turn and both flags set above. A move by user 4 with next turn 6, the
    // stage ended and no showing gives current 4, next 6, end true, show 0. It is built for moves
    // that do not end the stage too, so readers must check the end flag.
    catteNextTurnObj_.adopt(CatteNextTurnObj::create(cardInfo_->getUserID(), nextTurnID_, isEndStage_, isChungBai_));
    // Both values of CatteMoveCardType are listed; a kind added to the enum belongs here too.
    WireEnum::read(move->typemove(), {kCatteMove_Fold, kCatteMove_Play}, &typeMove_, "CatteMoveObj: typeMove");
}

void CatteMoveObj::print() { engine::Log::format("%s", getLogData().c_str()); }
