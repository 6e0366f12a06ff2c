#pragma once

#include <cstdint>
#include <vector>

#include "Controller/MyObj.h"
#include "slotmachine.pb.h"

// One spin of the slot machine: its winning lines and their wins, the stop of each reel and the
// five symbol strips, which the client keeps in the reverse of the server's order.
class SlotMachineResultItem : public MyObj {
public:
    // Symbols on one strip, positions 0 to 10.
    static constexpr int kStripLength = 11;
    // The stop of a reel whose server stop lay outside the strip: that reel comes to rest anywhere.
    static constexpr int kNoStop = -1;

    // From a SlotMachineResultInfo; one reference, held by the caller.
    static SlotMachineResultItem* create(google::protobuf::Message* message);
    // A symbol from the wire as the enum when it is one, `fallback` (logged under `what`) otherwise.
    static SlotMachineItem itemOr(int wireValue, SlotMachineItem fallback, const char* what);

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

    virtual MoneyType getMoneyType() const { return moneyType_; }
    virtual void setMoneyType(MoneyType moneyType) { moneyType_ = moneyType; }
    // Whether the answer named the spin's money type (absent, it reads as gold).
    bool namesMoneyType() const { return namesMoneyType_; }
    // 0-based pay-line indexes.
    virtual std::vector<int32_t> getListLineWin() const { return listLineWin_; }
    virtual void setListLineWin(const std::vector<int32_t>& lines) { listLineWin_ = lines; }
    // The win of each winning line, parallel to the line list.
    virtual std::vector<int64_t> getListMoneyWin() const { return listMoneyWin_; }
    virtual void setListMoneyWin(const std::vector<int64_t>& wins) { listMoneyWin_ = wins; }
    virtual int64_t getCurrentJackpot() const { return currentJackpot_; }
    virtual void setCurrentJackpot(int64_t jackpot) { currentJackpot_ = jackpot; }
    // One stop per reel, as a position in the reversed strip (kNoStop for one the server put outside it).
    virtual std::vector<int32_t> getListResultItem() const { return listResultItem_; }
    virtual void setListResultItem(const std::vector<int32_t>& stops) { listResultItem_ = stops; }
    virtual int64_t getSumMoneyWin() const { return sumMoneyWin_; }
    virtual void setSumMoneyWin(int64_t sum) { sumMoneyWin_ = sum; }
    virtual bool getIsJackpot() const { return isJackpot_; }
    virtual void setIsJackpot(bool jackpot) { isJackpot_ = jackpot; }
    virtual bool getIsBigWin() const { return isBigWin_; }
    virtual void setIsBigWin(bool bigWin) { isBigWin_ = bigWin; }
    virtual std::vector<SlotMachineItem> getListItemCol_1() const { return columns_[0]; }
    virtual void setListItemCol_1(const std::vector<SlotMachineItem>& strip) { columns_[0] = strip; }
    virtual std::vector<SlotMachineItem> getListItemCol_2() const { return columns_[1]; }
    virtual void setListItemCol_2(const std::vector<SlotMachineItem>& strip) { columns_[1] = strip; }
    virtual std::vector<SlotMachineItem> getListItemCol_3() const { return columns_[2]; }
    virtual void setListItemCol_3(const std::vector<SlotMachineItem>& strip) { columns_[2] = strip; }
    virtual std::vector<SlotMachineItem> getListItemCol_4() const { return columns_[3]; }
    virtual void setListItemCol_4(const std::vector<SlotMachineItem>& strip) { columns_[3] = strip; }
    virtual std::vector<SlotMachineItem> getListItemCol_5() const { return columns_[4]; }
    virtual void setListItemCol_5(const std::vector<SlotMachineItem>& strip) { columns_[4] = strip; }

    // The strip of reel column + 1 (0 to 4); any other value gives reel 1's.
    std::vector<SlotMachineItem> getListItemInColumn(int32_t column) const;

protected:
    SlotMachineResultItem() = default;

private:
    void readStops(const SlotMachineResultInfo& info);
    void readStrips(const SlotMachineResultInfo& info);

    MoneyType moneyType_ = FREE_MONEY;
    bool namesMoneyType_ = false;
    std::vector<int32_t> listLineWin_;
    std::vector<int64_t> listMoneyWin_;
    int64_t currentJackpot_ = 0;
    std::vector<int32_t> listResultItem_;
    int64_t sumMoneyWin_ = 0;
    bool isJackpot_ = false;
    bool isBigWin_ = false;
    std::vector<SlotMachineItem> columns_[5];
};
