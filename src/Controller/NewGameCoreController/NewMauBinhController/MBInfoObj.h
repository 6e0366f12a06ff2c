#pragma once

#include <cstdint>

#include "Controller/MyObj.h"
#include "Controller/NewGameCoreController/CardInfoObj.h"
#include "Controller/NewGameCoreController/NewMauBinhController/kStatusGame_MB.h"
#include "Controller/NewGameCoreController/UpdateGoldInGameObj.h"
#include "engine/BoxedInt.h"
#include "engine/RefPtr.h"
#include "engine/RefVector.h"
#include "mb.pb.h"

// One player's result of a Mậu Binh hand: the arranged cards, the special hand (three straights
// and three flushes derived from the row kinds), the chi won or lost row by row, through special
// hands and through aces, whom the player beat on all three rows, and the money change.
class MBInfoObj : public MyObj {
public:
    // From an MBInfo; one reference, held by the caller.
    static MBInfoObj* create(google::protobuf::Message* message);

    virtual int getUserID() const { return userID_; }
    virtual void setUserID(int userId) { userID_ = userId; }
    virtual CardInfoObj* getMyCard() const { return myCard_; }
    virtual void setMyCard(CardInfoObj* cards) { myCard_.reset(cards); }
    // MB_NONE for a hand without a special kind.
    virtual MBType getMBType() const { return mbType_; }
    virtual void setMBType(MBType type) { mbType_ = type; }
    virtual int getWinChiDau() const { return winChiDau_; }
    virtual void setWinChiDau(int chi) { winChiDau_ = chi; }
    virtual int getWinChiGiua() const { return winChiGiua_; }
    virtual void setWinChiGiua(int chi) { winChiGiua_ = chi; }
    virtual int getWinChiCuoi() const { return winChiCuoi_; }
    virtual void setWinChiCuoi(int chi) { winChiCuoi_ = chi; }
    virtual int getWinSpecialChi() const { return winSpecialChi_; }
    virtual void setWinSpecialChi(int chi) { winSpecialChi_ = chi; }
    virtual int getWinChiAt() const { return winChiAt_; }
    virtual void setWinChiAt(int chi) { winChiAt_ = chi; }
    virtual engine::RefVector<engine::BoxedInt> getListLoseAllUser() const { return listLoseAllUser_; }
    virtual void setListLoseAllUser(const engine::RefVector<engine::BoxedInt>& users) { listLoseAllUser_ = users; }
    virtual MBType getTypeChiDau() const { return typeChiDau_; }
    virtual void setTypeChiDau(MBType type) { typeChiDau_ = type; }
    virtual MBType getTypeChiGiua() const { return typeChiGiua_; }
    virtual void setTypeChiGiua(MBType type) { typeChiGiua_ = type; }
    virtual MBType getTypeChiCuoi() const { return typeChiCuoi_; }
    virtual void setTypeChiCuoi(MBType type) { typeChiCuoi_ = type; }
    virtual UpdateGoldInGameObj* getUpdateMoney() const { return updateMoney_; }
    virtual void setUpdateMoney(UpdateGoldInGameObj* update) { updateMoney_.reset(update); }

    // The chi of the three rows, the special hands and the aces together; five 32-bit fields can
    // pass what 32 bits hold.
    int64_t getSumWinChi() const;
    // The chi a reveal step shows: one row's, or the total at the special-hand and summary steps.
    int64_t getWinChi(kStatusGame_MB step) const;
    // The row kind a comparing step shows; MB_NONE at the other steps.
    MBType getChiType(kStatusGame_MB step) const;
    bool hasMauBinh() const { return mbType_ != MB_NONE; }

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    MBInfoObj() = default;

private:
    int userID_ = 0;
    engine::RefPtr<CardInfoObj> myCard_;
    MBType mbType_ = MB_NONE;
    int winChiDau_ = 0;
    int winChiGiua_ = 0;
    int winChiCuoi_ = 0;
    int winSpecialChi_ = 0;
    int winChiAt_ = 0;
    engine::RefVector<engine::BoxedInt> listLoseAllUser_;
    MBType typeChiDau_ = MB_NONE;
    MBType typeChiGiua_ = MB_NONE;
    MBType typeChiCuoi_ = MB_NONE;
    engine::RefPtr<UpdateGoldInGameObj> updateMoney_;
};
