#pragma once

#include <string>
#include <utility>

#include "Controller/MyObj.h"

// The state of the account activation: the Wing account and phone the server confirmed (sent again
// with the one-time password) and which activation panel to open next.
class ActiveAccountObj : public MyObj {
public:
    // From an ActiveAccountMsg; one reference, held by the caller. The message's success flag
    // becomes the one-time-password dialog flag, its isShowActiveDlg the activation dialog flag.
    static ActiveAccountObj* create(google::protobuf::Message* message);

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    // The account, the phone and the one-time password are secrets: their values never reach the log.
    void print() override;

    virtual std::string getWingID() const { return wingID_; }
    virtual void setWingID(std::string value) { wingID_ = std::move(value); }
    virtual std::string getPhone() const { return phone_; }
    virtual void setPhone(std::string value) { phone_ = std::move(value); }
    virtual std::string getOTP() const { return otp_; }
    virtual void setOTP(std::string value) { otp_ = std::move(value); }
    virtual bool getIsShowDialogOTP() const { return isShowDialogOTP_; }
    virtual void setIsShowDialogOTP(bool value) { isShowDialogOTP_ = value; }
    virtual bool getIsShowDialogActive() const { return isShowDialogActive_; }
    virtual void setIsShowDialogActive(bool value) { isShowDialogActive_ = value; }

protected:
    ActiveAccountObj() = default;

private:
    std::string wingID_;
    std::string phone_;
    std::string otp_;
    bool isShowDialogOTP_ = false;
    bool isShowDialogActive_ = false;
};
