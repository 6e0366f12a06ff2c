#pragma once

#include <string>

#include "engine/Ref.h"

// One ready-made chat phrase of the table, in the current language.
class QuickChatModel : public engine::Ref {
public:
    // Autoreleased: it lives to the end of the frame unless a list keeps it.
    static QuickChatModel* create(int id, const std::string& content);

    virtual int getID() const { return id_; }
    virtual void setID(int id) { id_ = id; }
    virtual std::string getContent() const { return content_; }
    virtual void setContent(const std::string& content) { content_ = content; }

protected:
    QuickChatModel() = default;

private:
    int id_ = 0;
    std::string content_;
};
