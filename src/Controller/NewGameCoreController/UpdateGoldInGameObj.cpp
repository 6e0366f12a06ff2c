/*
 * Reads one player's money change into the amount, the balance after it, the money type and an
 * owned reason text. Beside the values it records whether the message really carried the balance
 * and the type, and whoever applies the change must ask those flags first. A message of another
 * type is logged and leaves a new object with both flags false and no reason.
 */
#include "Controller/NewGameCoreController/UpdateGoldInGameObj.h"

#include "Controller/LanguageObj.h"
#include "Utils/TextFormat.h"
#include "common.pb.h"
#include "engine/Log.h"

UpdateGoldInGameObj* UpdateGoldInGameObj::create(google::protobuf::Message* message) {
    auto* update = new UpdateGoldInGameObj();
    update->convert(message);
    return update;
}

UpdateGoldInGameObj::~UpdateGoldInGameObj() = default;

void UpdateGoldInGameObj::setMsg(LanguageObj* text) { msg_.reset(text); }

std::string UpdateGoldInGameObj::getLogData() const {
    return TextFormat::format(
        "user_id : %d , money : %ld , total_money : %ld , money_type : %d",
        {userID_, static_cast<long long>(money_), static_cast<long long>(totalMoney_), static_cast<int>(moneyType_)});
}

void UpdateGoldInGameObj::printClassName() {
    setClassName("UpdateGoldInGameObj");
    MyObj::printClassName();
}

void UpdateGoldInGameObj::parse(google::protobuf::Message* message) {
    auto* update = dynamic_cast<UpdateMoneyInGameMessage*>(message);
    if (!update) {
        engine::Log::write("UpdateGoldInGameObj::parse: not an UpdateMoneyInGameMessage, change left empty");
        return;
    }
    setUserID(update->userid());
    setMoney(update->moneyupdate());
    setTotalMoney(update->totalmoney());
    // The getter returns a default when the field is absent, so the number alone cannot tell a
    // missing balance from a real one. The flag keeps the two apart.
    hasTotalMoney_ = update->has_totalmoney();
    Language reason = update->msg();
    LanguageObj* text = LanguageObj::create(&reason);
    setMsg(text);
    text->release();
    setMoneyType(update->type());
    // Set only here: calling setMoneyType later changes the type but not this flag.
    hasMoneyType_ = update->has_type();
}

void UpdateGoldInGameObj::print() {
    engine::Log::format("user_id : %d", userID_);
    // The cast makes the argument match %lld on platforms where int64_t is a plain long.
    engine::Log::format("money : %lld ", static_cast<long long>(money_));
    engine::Log::format("total_money : %lld ", static_cast<long long>(totalMoney_));
    engine::Log::format("money_type : %d", static_cast<int>(moneyType_));
}
