/*
 * Turns the server's answer to a purchase check into plain fields plus a retained message object.
 * parse sets all of them on each run, using the message type's defaults when it is given something
 * else, so readers find a message object in either case.
 */
#include "Controller/NewPaymentController/VerifyPurchaseResponseObj.h"

#include "Controller/LanguageObj.h"
#include "engine/Log.h"
#include "payment.pb.h"

VerifyPurchaseResponseObj* VerifyPurchaseResponseObj::create(google::protobuf::Message* message) {
    auto* verdict = new VerifyPurchaseResponseObj();
    verdict->convert(message);
    return verdict;
}

VerifyPurchaseResponseObj::~VerifyPurchaseResponseObj() { setMsg(nullptr); }

void VerifyPurchaseResponseObj::setMsg(LanguageObj* msg) { msg_.reset(msg); }

void VerifyPurchaseResponseObj::printClassName() {
    setClassName("VerifyPurchaseResponseObj");
    MyObj::printClassName();
}

void VerifyPurchaseResponseObj::parse(google::protobuf::Message* message) {
    auto* response = dynamic_cast<VerifyPurchaseResponse*>(message);
    const VerifyPurchaseResponse empty;
    if (response == nullptr) engine::Log::write("VerifyPurchaseResponseObj::parse: not a VerifyPurchaseResponse");
    const VerifyPurchaseResponse& source = response != nullptr ? *response : empty;

    setHasSuccess(source.issuccess());
    setTotalMoney(source.newmoney());
    setDeltaMoney(source.updatemoney());
    // source is const and create is given a non-const pointer, so a copy is passed.
    Language text = source.msg();
    LanguageObj* msg = LanguageObj::create(&text);
    setMsg(msg);
    // setMsg has retained msg, so the reference from create is given up here.
    msg->release();
    setMoneyType(source.type());
}

void VerifyPurchaseResponseObj::print() {
    engine::Log::format("is_success : %d", hasSuccess_ ? 1 : 0);
    // int64_t is long on some platforms, while %lld needs long long.
    engine::Log::format("total_money : %lld ", static_cast<long long>(totalMoney_));
    engine::Log::format("delta_money : %d", deltaMoney_);
    engine::Log::format("money_type : %d ", static_cast<int>(moneyType_));
}
