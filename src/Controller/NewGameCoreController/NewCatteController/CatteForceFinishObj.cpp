/*
 * Builds the model of a hand that ended early from its message, with the winner's cards as a
 * nested CardInfoObj, and logs both parts as one line.
 */
#include "Controller/NewGameCoreController/NewCatteController/CatteForceFinishObj.h"

#include "Utils/TextFormat.h"
#include "engine/Log.h"

CatteForceFinishObj* CatteForceFinishObj::create(google::protobuf::Message* message) {
    auto* model = new CatteForceFinishObj();
    model->convert(message);
    return model;
}

std::string CatteForceFinishObj::getLogData() const {
    // The winner is null when parse left early; its text is then blank.
    const std::string winner = winnerInfo_ ? winnerInfo_->getLogData() : std::string();
    return TextFormat::format("winner_info : %s ,catte_type : %d", {winner, static_cast<int>(catteType_)});
}

void CatteForceFinishObj::printClassName() {
    setClassName("CatteForceFinishObj");
    MyObj::printClassName();
}

void CatteForceFinishObj::parse(google::protobuf::Message* message) {
    auto* finish = dynamic_cast<CatteForceFinishMessage*>(message);
    if (!finish) {
        engine::Log::write("CatteForceFinishObj::parse: not a CatteForceFinishMessage, left empty");
        return;
    }
    // adopt takes over the reference create returns, so no release follows. The mutable accessor
    // yields a message even for an unsent field.
    winnerInfo_.adopt(CardInfoObj::create(finish->mutable_wininfo()));
    setCatteType(finish->type());
}

void CatteForceFinishObj::print() { engine::Log::format("%s", getLogData().c_str()); }
