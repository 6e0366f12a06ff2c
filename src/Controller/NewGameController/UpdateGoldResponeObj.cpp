/*
 * Turns an UpdateMoneyResponse into a reference-counted record of a balance change. parse fills
 * every field through the setters, and the reason is a counted object of its own, which the record
 * retains and its destructor releases.
 */
#include "Controller/NewGameController/UpdateGoldResponeObj.h"

#include "Controller/LanguageObj.h"
#include "engine/Log.h"
#include "system.pb.h"

UpdateGoldResponeObj* UpdateGoldResponeObj::create(google::protobuf::Message* message) {
    auto* update = new UpdateGoldResponeObj();
    update->convert(message);
    return update;
}

UpdateGoldResponeObj::~UpdateGoldResponeObj() {
    if (reason_) reason_->release();
}

void UpdateGoldResponeObj::setReason(LanguageObj* reason) {
    if (reason == reason_) return;
    // The new reason is retained before the old one is released, so an object kept alive only
    // through the old reason is not lost in between.
    if (reason) reason->retain();
    if (reason_) reason_->release();
    reason_ = reason;
}

void UpdateGoldResponeObj::printClassName() {
    setClassName("UpdateGoldResponeObj");
    MyObj::printClassName();
}

void UpdateGoldResponeObj::parse(google::protobuf::Message* message) {
    auto* update = dynamic_cast<UpdateMoneyResponse*>(message);
    // Stands in when the cast fails, so the fields get the message defaults and the reason is
    // still created.
    const UpdateMoneyResponse empty;
    if (!update) engine::Log::write("UpdateGoldResponeObj::parse: not an UpdateMoneyResponse, read as an empty one");
    const UpdateMoneyResponse& source = update ? *update : empty;

    setUserID(source.userid());
    setMoney(source.money());
    setTotalGold(source.totalmoney());
    // A local copy, because source is const and create takes a pointer to a mutable message.
    Language reasonText = source.reason();
    LanguageObj* reason = LanguageObj::create(&reasonText);
    setReason(reason);
    // setReason has retained it, so the creator's reference goes.
    reason->release();
    setMoneyType(source.type());
    setIsShowDialog(source.isshowdialog());
}

void UpdateGoldResponeObj::print() {
    engine::Log::format("user-id : %d", userID_);
    engine::Log::format("money : %lld", static_cast<long long>(money_));
    engine::Log::format("total gold : %lld", static_cast<long long>(totalGold_));
    engine::Log::format("money type : %d", static_cast<int>(moneyType_));
    engine::Log::format("is show dialog : %d", isShowDialog_ ? 1 : 0);
}
