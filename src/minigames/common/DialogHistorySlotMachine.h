#pragma once

#include <string>

#include "Controller/NewSlotMachineController/SlotMachineHistoryObj.h"
#include "engine/RefVector.h"
#include "ui/BaseDialog.h"

namespace engine {
class Sprite;
}  // namespace engine
namespace engine::ui {
class ListView;
}  // namespace engine::ui

// The recent plays of the slot machine (game 0) or of Mini Poker (any other game) as a scrolling
// table under a six-column header. It only displays: it sends nothing.
class DialogHistorySlotMachine : public BaseDialog {
public:
    static constexpr float kFillDelay = 0.05f;
    static constexpr int kRowsPerPage = 8;

    static DialogHistorySlotMachine* create(const std::string& title, int game);
    ~DialogHistorySlotMachine() override;

    using BaseDialog::init;
    bool init(const std::string& title, int game);

    void showDialog() override;
    void createBackground() override;
    void createHeader_UI() override;
    void createFooter_UI() override;
    void createBody_UI() override;

    virtual engine::RefVector<SlotMachineHistoryObj> getListHistoryObj() const { return listHistoryObj_; }
    virtual void setListHistoryObj(const engine::RefVector<SlotMachineHistoryObj>& rows) { listHistoryObj_ = rows; }

    engine::ui::ListView* getList() const { return list_; }
    engine::Sprite* getHeaderBar() const { return headerBar_; }

protected:
    DialogHistorySlotMachine();

private:
    bool isSlot() const { return game_ == 0; }
    float addHeaderTexts();
    void fillTable();

    engine::RefVector<SlotMachineHistoryObj> listHistoryObj_;
    engine::ui::ListView* list_ = nullptr;
    engine::Sprite* headerBar_ = nullptr;
    int game_ = 0;
};
