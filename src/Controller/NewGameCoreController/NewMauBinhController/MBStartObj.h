#pragma once

#include "Controller/MyObj.h"
#include "Controller/NewGameCoreController/CardInfoObj.h"
#include "engine/RefPtr.h"
#include "mb.pb.h"

// A new Mậu Binh hand: the local player's thirteen cards in row order, the special hand they make
// as dealt, the three row kinds as dealt and the hand's log id.
class MBStartObj : public MyObj {
public:
    // From an MBStartMessage; one reference, held by the caller.
    static MBStartObj* create(google::protobuf::Message* message);

    // MB_NONE when the dealt cards make no special hand, or the server named none.
    virtual MBType getMBType() const { return mbType_; }
    virtual void setMBType(MBType type) { mbType_ = type; }
    virtual CardInfoObj* getMyCard() const { return myCard_; }
    virtual void setMyCard(CardInfoObj* cards) { myCard_.reset(cards); }
    // The front row's kind.
    virtual MBType getTypeChiOne() const { return typeChiOne_; }
    virtual void setTypeChiOne(MBType type) { typeChiOne_ = type; }
    // The middle row's kind.
    virtual MBType getTypeChiTwo() const { return typeChiTwo_; }
    virtual void setTypeChiTwo(MBType type) { typeChiTwo_ = type; }
    // The back row's kind.
    virtual MBType getTypeChiThree() const { return typeChiThree_; }
    virtual void setTypeChiThree(MBType type) { typeChiThree_ = type; }
    // The low 32 bits of the server's log id.
    virtual int getLogID() const { return logID_; }
    virtual void setLogID(int logId) { logID_ = logId; }

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    MBStartObj() = default;

private:
    MBType mbType_ = MB_NONE;
    engine::RefPtr<CardInfoObj> myCard_;
    MBType typeChiOne_ = MB_NONE;
    MBType typeChiTwo_ = MB_NONE;
    MBType typeChiThree_ = MB_NONE;
    int logID_ = 0;
};
