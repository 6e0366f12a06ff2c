#pragma once

#include "Controller/MyObj.h"

class LanguageObj;

// A create-profile answer: refused (with a reason), a display name needed, or the profile's id.
class CreateProfileResponeObj : public MyObj {
public:
    static constexpr int kRefused = -1;
    static constexpr int kDisplayNameNeeded = -2;

    // From a CreateProfileResponse; one reference, held by the caller.
    static CreateProfileResponeObj* create(google::protobuf::Message* message);
    ~CreateProfileResponeObj() override;

    virtual int getUserID() const { return userID_; }
    virtual void setUserID(int userID) { userID_ = userID; }
    // Always set (an empty text when the answer has none). The setter retains.
    virtual LanguageObj* getInfo() const { return info_; }
    virtual void setInfo(LanguageObj* info);

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    CreateProfileResponeObj() = default;

private:
    int userID_ = 0;
    LanguageObj* info_ = nullptr;
};
