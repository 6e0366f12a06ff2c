/*
 * Turns one player's MBInfo message into a record of a hand's result and answers, for a given step
 * of the comparison, which win count and which hand kind belong to it. parse fills the fields
 * once; getWinChi and getChiType then only read them, so both give zero or no kind for a step they
 * have no case for. print writes the same fields to the log.
 */
#include "Controller/NewGameCoreController/NewMauBinhController/MBInfoObj.h"

#include <string>

#include "Controller/NewGameCoreController/NewMauBinhController/MauBinhHandKinds.h"
#include "Utils/WireList.h"
#include "engine/Log.h"

// Hands back an object whatever the message was, so a non-null result does not prove that anything
// was read.
MBInfoObj* MBInfoObj::create(google::protobuf::Message* message) {
    auto* model = new MBInfoObj();
    model->convert(message);
    return model;
}

void MBInfoObj::printClassName() {
    setClassName("MBInfoObj");
    MyObj::printClassName();
}

void MBInfoObj::parse(google::protobuf::Message* message) {
    // The cast also gives null for a null message, so both a missing and a foreign message end
    // here with no field touched.
    auto* info = dynamic_cast<MBInfo*>(message);
    if (!info) {
        engine::Log::write("MBInfoObj::parse: not an MBInfo, left empty");
        return;
    }
    setUserID(info->userid());
    // The mutable_ accessor creates an empty sub-message when the field is absent, so create gets
    // a non-null pointer, and the source message may be changed by being read.
    myCard_.adopt(CardInfoObj::create(info->mutable_cardinfo()));
    setWinChiDau(info->winchidau());
    setWinChiGiua(info->winchigiua());
    setWinChiCuoi(info->winchicuoi());
    setWinSpecialChi(info->winspecialchi());
    setWinChiAt(info->winchiat());
    const int losers = WireList::kept(info->losealluser_size(), WireList::kRoomPeople, "MBInfoObj: losers");
    // The loop runs to the count WireList::kept returned, not to the size the message states.
    for (int i = 0; i < losers; ++i) listLoseAllUser_.pushBack(engine::BoxedInt::create(info->losealluser(i)));
    setTypeChiDau(MauBinhHandKinds::chiKind(info->typechi(), 0));
    setTypeChiGiua(MauBinhHandKinds::chiKind(info->typechi(), 1));
    setTypeChiCuoi(MauBinhHandKinds::chiKind(info->typechi(), 2));
    updateMoney_.adopt(UpdateGoldInGameObj::create(info->mutable_updatemoney()));
    // An unset protobuf field reads as its default value, so its presence is passed along with it.
    const MBType sent = MauBinhHandKinds::wholeHandKind(info->has_type(), info->type());
    // Must follow the three chi kinds set above, because the whole hand's kind is derived from
    // them together with the one sent.
    setMBType(MauBinhHandKinds::derivedWholeHandKind(typeChiDau_, typeChiGiua_, typeChiCuoi_, sent));
}

int64_t MBInfoObj::getSumWinChi() const {
    // Widening the first term makes every following addition 64-bit: 2,000,000,000 + 2,000,000,000
    // gives 4,000,000,000 instead of overflowing an int.
    return static_cast<int64_t>(winChiDau_) + winChiGiua_ + winChiCuoi_ + winSpecialChi_ + winChiAt_;
}

int64_t MBInfoObj::getWinChi(kStatusGame_MB step) const {
    switch (step) {
        case kStatusGameMB_CompareChiDau:
            return winChiDau_;
        case kStatusGameMB_CompareChiGiua:
            return winChiGiua_;
        case kStatusGameMB_CompareChiCuoi:
            return winChiCuoi_;
        case kStatusGameMB_Summary:
        // Both closing steps give the full sum, not just the special and at parts: wins of 1, -2,
        // 3, 0 and 4 give 6.
        case kStatusGameMB_SpecialAndAces:
            return getSumWinChi();
        default:
            return 0;
    }
}

MBType MBInfoObj::getChiType(kStatusGame_MB step) const {
    switch (step) {
        case kStatusGameMB_CompareChiDau:
            return typeChiDau_;
        case kStatusGameMB_CompareChiGiua:
            return typeChiGiua_;
        case kStatusGameMB_CompareChiCuoi:
            return typeChiCuoi_;
        // The closing steps land here too, as no single chi is being compared; the whole hand's
        // kind is kept in mbType_.
        default:
            return MB_NONE;
    }
}

void MBInfoObj::print() {
    engine::Log::format("user_id : %d", userID_);
    engine::Log::format("mb_type : %d", mbType_);
    engine::Log::format("win_chi : %d - %d - %d , special : %d , at : %d", winChiDau_, winChiGiua_, winChiCuoi_,
                        winSpecialChi_, winChiAt_);
    engine::Log::format("type_chi : %d - %d - %d", typeChiDau_, typeChiGiua_, typeChiCuoi_);
    std::string loseAll;
    // Each id brings its own leading space, so ids 5 and 9 print as "lose_all_user : 5 9".
    for (const engine::BoxedInt* userId : listLoseAllUser_) loseAll += " " + std::to_string(userId->getValue());
    engine::Log::format("lose_all_user :%s", loseAll.c_str());
    // parse sets these two only after its type check, so a record left empty may have neither.
    if (myCard_) myCard_->printData();
    if (updateMoney_) updateMoney_->printData();
}
