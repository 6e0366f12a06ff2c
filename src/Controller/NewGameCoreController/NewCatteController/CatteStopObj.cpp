/*
 * Unpacks the end of a hand into owned models, telling each player's entry who won, and flattens
 * the whole result into one log line.
 */
#include "Controller/NewGameCoreController/NewCatteController/CatteStopObj.h"

#include "Utils/TextFormat.h"
#include "Utils/WireList.h"
#include "catte.pb.h"
#include "engine/Log.h"

CatteStopObj* CatteStopObj::create(google::protobuf::Message* message) {
    auto* model = new CatteStopObj();
    model->convert(message);
    return model;
}

std::string CatteStopObj::getLogData() const {
    std::string infos;
    int index = 0;
    for (const CatteInfoObj* info : listCatteInfo_) {
        // Each pass puts the text so far in front of the next entry, so two entries give "
        // catte_info[0] : A catte_info[1] : B", with a leading space from the empty start.
        infos = TextFormat::format("%s catte_info[%d] : %s", {infos, index++, info->getLogData()});
    }
    const std::string update = updateGoldObj_ ? updateGoldObj_->getLogData() : std::string();
    return TextFormat::format("winner_id : %d ,list_catte_info : %s, update_gold_obj : %s , is_send_log : %d",
                              {winnerID_, infos, update, isSendLog_ ? 1 : 0});
}

void CatteStopObj::printClassName() {
    setClassName("CatteStopObj");
    MyObj::printClassName();
}

void CatteStopObj::parse(google::protobuf::Message* message) {
    auto* stop = dynamic_cast<CatteStopMessage*>(message);
    if (!stop) {
        engine::Log::write("CatteStopObj::parse: not a CatteStopMessage, left empty");
        return;
    }
    // Must precede the loop, which hands winnerID_ to each entry.
    setWinnerID(stop->winner());
    listCatteInfo_.clear();
    const int entries = WireList::kept(stop->lstinfo_size(), WireList::kRoomPeople, "CatteStopObj: entries");
    for (int i = 0; i < entries; ++i) {
        CatteInfoObj* info = CatteInfoObj::create(stop->mutable_lstinfo(i));
        info->setWinnerID(winnerID_);
        listCatteInfo_.pushBack(info);
        // The list keeps its own reference, so the one from create is given up here;
        // updateGoldObj_ below adopts its reference instead and needs no release.
        info->release();
    }
    updateGoldObj_.adopt(UpdateGoldInGameObj::create(stop->mutable_updatemoneymsg()));
    setIsSendLog(stop->issendlog());
}

void CatteStopObj::print() { engine::Log::format("%s", getLogData().c_str()); }
