#pragma once

#include "Controller/MyObj.h"
#include "Controller/NewGameCoreController/CardInfoObj.h"
#include "Controller/NewGameCoreController/NewGameCaoController/CaoResultObj.h"
#include "engine/RefVector.h"

// The end of a Cào hand: every player's three cards with the score, and every player's result.
class CaoStopObj : public MyObj {
public:
    // From a CaoStopMessage; one reference, held by the caller.
    static CaoStopObj* create(google::protobuf::Message* message);

    virtual engine::RefVector<CardInfoObj> getListCardInfo() const { return listCardInfo_; }
    virtual void setListCardInfo(const engine::RefVector<CardInfoObj>& records) { listCardInfo_ = records; }
    virtual engine::RefVector<CaoResultObj> getListCaoResultObj() const { return listCaoResultObj_; }
    virtual void setListCaoResultObj(const engine::RefVector<CaoResultObj>& results) { listCaoResultObj_ = results; }

    // The first card record, respectively result, of that user; null when the stop has none.
    CardInfoObj* getCardInfoWithUserID(int userId) const;
    CaoResultObj* getCaoResultWithUserID(int userId) const;

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    CaoStopObj() = default;

private:
    engine::RefVector<CardInfoObj> listCardInfo_;
    engine::RefVector<CaoResultObj> listCaoResultObj_;
};
