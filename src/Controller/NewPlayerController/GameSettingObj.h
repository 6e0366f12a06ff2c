/*
 * Holds six on/off switches and a fan-page address, each with its own getter and setter. An object
 * is usable straight after create(), before a server answer exists, because the members have
 * initial values. create(message) yields one filled from a GameSettingMsg instead, and the setters
 * can change single values afterwards.
 */
#pragma once

#include <string>
#include <utility>

#include "Controller/MyObj.h"

// The feature switches the server turns on and off.
class GameSettingObj : public MyObj {
public:
    // The defaults: every switch off, no fan-page address. Logs nothing.
    static GameSettingObj* create();
    // From a GameSettingMsg; one reference, held by the caller.
    static GameSettingObj* create(google::protobuf::Message* message);

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

    virtual bool getEnableEvent() const { return enableEvent_; }
    virtual void setEnableEvent(bool value) { enableEvent_ = value; }
    virtual bool getEnableActive() const { return enableActive_; }
    virtual void setEnableActive(bool value) { enableActive_ = value; }
    virtual std::string getFanpageUrl() const { return fanpageUrl_; }
    // By value and moved in, so passing a temporary avoids a second copy of the text.
    virtual void setFanpageUrl(std::string value) { fanpageUrl_ = std::move(value); }
    virtual bool getEnableFriend() const { return enableFriend_; }
    virtual void setEnableFriend(bool value) { enableFriend_ = value; }
    virtual bool getEnableTop() const { return enableTop_; }
    virtual void setEnableTop(bool value) { enableTop_ = value; }
    virtual bool getEnableProfile() const { return enableProfile_; }
    virtual void setEnableProfile(bool value) { enableProfile_ = value; }
    virtual bool getEnableNewShop() const { return enableNewShop_; }
    virtual void setEnableNewShop(bool value) { enableNewShop_ = value; }

protected:
    GameSettingObj() = default;

private:
    // The switches start off, so a getter returns false until a message or a setter turns the
    // feature on.
    bool enableEvent_ = false;
    bool enableActive_ = false;
    std::string fanpageUrl_;
    bool enableFriend_ = false;
    bool enableTop_ = false;
    bool enableProfile_ = false;
    bool enableNewShop_ = false;
};
