#pragma once

#include "Controller/NewPaymentController/PackageInfoObj.h"
#include "Controller/NewPaymentController/PaymentInfo.h"
#include "engine/RefVector.h"

// A payment option whose packages are grouped by mobile network (SMS, scratch card): one list per
// network, each in the server's order. A package of a network outside 1 to 9 joins no list.
class PaymentTelcoInfo : public PaymentInfo {
public:
    using List = engine::RefVector<PackageInfoObj>;

    virtual List getListTelcoViettel() const { return viettel_; }
    virtual void setListTelcoViettel(const List& list) { viettel_ = list; }
    virtual List getListTelcoMobi() const { return mobi_; }
    virtual void setListTelcoMobi(const List& list) { mobi_ = list; }
    virtual List getListTelcoVina() const { return vina_; }
    virtual void setListTelcoVina(const List& list) { vina_ = list; }
    virtual List getListTelcoVcoin() const { return vcoin_; }
    virtual void setListTelcoVcoin(const List& list) { vcoin_ = list; }
    virtual List getListTelcoVnm() const { return vnm_; }
    virtual void setListTelcoVnm(const List& list) { vnm_ = list; }
    virtual List getListTelcoMgc() const { return mgc_; }
    virtual void setListTelcoMgc(const List& list) { mgc_ = list; }
    virtual List getListTelcoFpt() const { return fpt_; }
    virtual void setListTelcoFpt(const List& list) { fpt_ = list; }
    virtual List getListTelcoGate() const { return gate_; }
    virtual void setListTelcoGate(const List& list) { gate_ = list; }
    virtual List getListTelcoBit() const { return bit_; }
    virtual void setListTelcoBit(const List& list) { bit_ = list; }

    void addData(PackageInfoObj* package) override;

protected:
    explicit PaymentTelcoInfo(PurchaseType type) : PaymentInfo(type) {}

    // The list of a network; null outside 1 to 9.
    List* listOf(Telco telco);

private:
    List viettel_;
    List mobi_;
    List vina_;
    List vcoin_;
    List vnm_;
    List mgc_;
    List fpt_;
    List gate_;
    List bit_;
};
