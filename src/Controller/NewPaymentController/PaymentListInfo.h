#pragma once

#include "Controller/NewPaymentController/PackageInfoObj.h"
#include "Controller/NewPaymentController/PaymentInfo.h"
#include "engine/RefVector.h"

// A payment option whose packages form one list (in-app, MoMo, cash-out, wap, buy gold), in the
// server's order.
class PaymentListInfo : public PaymentInfo {
public:
    virtual engine::RefVector<PackageInfoObj> getListItem() const { return listItem_; }
    virtual void setListItem(const engine::RefVector<PackageInfoObj>& list) { listItem_ = list; }

    void addData(PackageInfoObj* package) override;

protected:
    explicit PaymentListInfo(PurchaseType type) : PaymentInfo(type) {}

private:
    engine::RefVector<PackageInfoObj> listItem_;
};
