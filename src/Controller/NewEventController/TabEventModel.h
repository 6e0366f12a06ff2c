#pragma once

#include <string>

#include "engine/Ref.h"

// 0 marks a special tab; any other value an ordinary one.
using TypeTabEvent = int;

// One tab of the events screen.
class TabEventModel : public engine::Ref {
public:
    static constexpr TypeTabEvent kTabEventSpecial = 0;

    // One reference, held by the caller (not autoreleased).
    static TabEventModel* create(int id, const std::string& title, bool showTab, TypeTabEvent type);

    virtual int getId() const { return id_; }
    virtual void setId(int id) { id_ = id; }
    virtual TypeTabEvent getTypeTabEvent() const { return type_; }
    virtual void setTypeTabEvent(TypeTabEvent type) { type_ = type; }
    virtual std::string getTitle() const { return title_; }
    virtual void setTitle(const std::string& title) { title_ = title; }
    virtual bool getShowTab() const { return showTab_; }
    virtual void setShowTab(bool show) { showTab_ = show; }

    // The frame of the tab's selected look.
    std::string getTabHighlightFile() const;

private:
    TabEventModel() = default;

    int id_ = 0;
    TypeTabEvent type_ = kTabEventSpecial;
    std::string title_;
    bool showTab_ = false;
};
