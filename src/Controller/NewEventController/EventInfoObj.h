#pragma once

#include <string>

#include "Controller/MyObj.h"
#include "data.pb.h"

// One event the server announces: its tab title, banner picture and the action of its button.
class EventInfoObj : public MyObj {
public:
    // From an EventInfo; one reference, held by the caller.
    static EventInfoObj* create(google::protobuf::Message* message);

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

    virtual ActionType getActionType() const { return actionType_; }
    virtual void setActionType(ActionType type) { actionType_ = type; }
    // A game id in decimal for ACTION_PLAY_GAME, an address for ACTION_OPEN_URL.
    virtual std::string getParams() const { return params_; }
    virtual void setParams(const std::string& params) { params_ = params; }
    virtual std::string getTextButton() const { return textButton_; }
    virtual void setTextButton(const std::string& text) { textButton_ = text; }
    virtual std::string getImage() const { return image_; }
    virtual void setImage(const std::string& image) { image_ = image; }
    virtual std::string getThumbnail() const { return thumbnail_; }
    virtual void setThumbnail(const std::string& thumbnail) { thumbnail_ = thumbnail; }
    // The banner picture's address.
    virtual std::string getImageFull() const { return imageFull_; }
    virtual void setImageFull(const std::string& image) { imageFull_ = image; }
    virtual std::string getName() const { return name_; }
    virtual void setName(const std::string& name) { name_ = name; }
    virtual DisplayType getType() const { return type_; }
    virtual void setType(DisplayType type) { type_ = type; }
    virtual int getIdEvent() const { return idEvent_; }
    virtual void setIdEvent(int id) { idEvent_ = id; }

protected:
    EventInfoObj() = default;

private:
    ActionType actionType_ = ACTION_NONE;
    std::string params_;
    std::string textButton_;
    std::string image_;
    std::string thumbnail_;
    std::string imageFull_;
    std::string name_;
    DisplayType type_ = DISPLAY_FULL;
    int idEvent_ = 0;
};
