#pragma once

#include <string>
#include <vector>

#include "Controller/MyObj.h"

// The free avatars the server offers: their links, in display order.
class FreeAvatarObj : public MyObj {
public:
    // From a FreeAvatar; one reference, held by the caller.
    static FreeAvatarObj* create(google::protobuf::Message* message);

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

    virtual std::vector<std::string> getListAvatar() const { return links_; }
    virtual void setListAvatar(const std::vector<std::string>& list) { links_ = list; }

protected:
    FreeAvatarObj() = default;

private:
    std::vector<std::string> links_;
};
