#pragma once

#include <string>

#include "engine/Ref.h"

// The kind of a free-coin tab: it chooses the tab's panel and icon.
enum TypeTabFreeCoin : int {
    kTabFreeCoin_RollCall = 1,
    kTabFreeCoin_Online = 2,
    kTabFreeCoin_DailyQuest = 3,
    kTabFreeCoin_NewPlayer = 4,
    kTabFreeCoin_Gang = 5,
    kTabFreeCoin_Benefits = 6,
    kTabFreeCoin_Achievement = 7,
    kTabFreeCoin_GiftCode = 8,
};

// One tab of the free-coin dialog.
class TabFreeCoinModel : public engine::Ref {
public:
    // One reference, held by the caller (not autoreleased).
    static TabFreeCoinModel* create(int id, const std::string& title, bool showTab, bool notify, TypeTabFreeCoin type);

    virtual int getId() const { return id_; }
    virtual void setId(int id) { id_ = id; }
    virtual TypeTabFreeCoin getTypeTabFreeCoin() const { return type_; }
    virtual void setTypeTabFreeCoin(TypeTabFreeCoin type) { type_ = type; }
    virtual std::string getTitle() const { return title_; }
    virtual void setTitle(const std::string& title) { title_ = title; }
    virtual bool getShowTab() const { return showTab_; }
    virtual void setShowTab(bool show) { showTab_ = show; }
    virtual bool getNotify() const { return notify_; }
    virtual void setNotify(bool notify) { notify_ = notify; }

    // The tab's icon frame by kind.
    std::string getIconTabFile() const;

private:
    TabFreeCoinModel() = default;

    int id_ = 0;
    TypeTabFreeCoin type_ = kTabFreeCoin_RollCall;
    std::string title_;
    bool showTab_ = false;
    bool notify_ = false;
};
