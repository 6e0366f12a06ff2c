/*
 * Rebuilds a running Catte hand from a reload message: turn, remaining time, stage, leading card,
 * every kept player's cards and statuses. parse builds the leading card first and passes it to
 * each CatteInfoObj, which may add it to the local player's hand. The model then owns references
 * to all nested objects, and getLogData joins their texts into one line.
 */
#include "Controller/NewGameCoreController/NewCatteController/CatteReloadObj.h"

#include "Utils/TextFormat.h"
#include "Utils/WireList.h"
#include "catte.pb.h"
#include "engine/Log.h"

CatteReloadObj* CatteReloadObj::create(google::protobuf::Message* message) {
    auto* model = new CatteReloadObj();
    model->convert(message);
    return model;
}

// A borrowed pointer to the first match; null when no hand has that user id.
CatteInfoObj* CatteReloadObj::getCatteInfoWithUserID(int userId) const {
    for (CatteInfoObj* info : listCatteInfo_) {
        if (info->getUserID() == userId) return info;
    }
    return nullptr;
}

std::string CatteReloadObj::getLogData() const {
    std::string infos;
    int index = 0;
    for (const CatteInfoObj* info : listCatteInfo_) {
        // Each round wraps the text so far, so two hands read as catte_info[0] followed by
        // catte_info[1]. The braced list is evaluated left to right, and index++ is used once in
        // it.
        infos = TextFormat::format("%s catte_info[%d] : %s", {infos, index++, info->getLogData()});
    }
    std::string statuses;
    // Restarted so the statuses are numbered from 0 as well.
    index = 0;
    for (const CatteStatusObj* status : listCatteStatusInfo_) {
        statuses = TextFormat::format("%s catte_status[%d] : %s", {statuses, index++, status->getLogData()});
    }
    const std::string maxCard = maxCardInfoObj_ ? maxCardInfoObj_->getLogData() : std::string();
    return TextFormat::format(
        "user_id_in_turn : %d , timeout_remaining : %d , stage : %d , list_catte_info : %s , "
        "max_card_info_obj : %s , list_catte_status_obj : %s",
        {userIdInTurn_, timeOutRemaining_, stage_, infos, maxCard, statuses});
}

void CatteReloadObj::printClassName() {
    setClassName("CatteReloadObj");
    MyObj::printClassName();
}

void CatteReloadObj::parse(google::protobuf::Message* message) {
    auto* reload = dynamic_cast<CatteReloadMessage*>(message);
    if (!reload) {
        engine::Log::write("CatteReloadObj::parse: not a CatteReloadMessage, left empty");
        return;
    }
    setUserIdInTurn(reload->useridinturn());
    setTimeOutRemaining(reload->timeoutremaining());
    setStage(reload->stage());
    // The leading card first: every info looks at it.
    maxCardInfoObj_.adopt(CardInfoObj::create(reload->mutable_maxcard()));
    // Both lists are emptied before filling, so parsing again does not keep entries of an earlier
    // reload.
    listCatteInfo_.clear();
    const int infos = WireList::kept(reload->lstinfo_size(), WireList::kRoomPeople, "CatteReloadObj: hands");
    for (int i = 0; i < infos; ++i) {
        CatteInfoObj* info = CatteInfoObj::create(reload->mutable_lstinfo(i));
        // Only after create, which has read the user id to compare and the hand to extend. The
        // info takes the card's id and keeps no pointer to the card.
        info->setMaxCardInfo(maxCardInfoObj_);
        listCatteInfo_.pushBack(info);
        // Gives up the reference from create; the list's own keeps the info alive.
        info->release();
    }
    listCatteStatusInfo_.clear();
    const int statuses =
        WireList::kept(reload->lststatususer_size(), WireList::kRoomPeople, "CatteReloadObj: statuses");
    // Statuses are a separate list with its own count, so an index here need not match the same
    // player in listCatteInfo_; match by user id instead.
    for (int i = 0; i < statuses; ++i) {
        CatteStatusObj* status = CatteStatusObj::create(reload->mutable_lststatususer(i));
        listCatteStatusInfo_.pushBack(status);
        status->release();
    }
}

void CatteReloadObj::print() { engine::Log::format("%s", getLogData().c_str()); }
