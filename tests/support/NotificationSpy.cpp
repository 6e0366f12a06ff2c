/*
 * Copies what a notification carries at the moment it arrives, so a test can look at it frames
 * later. Each arrival is recorded first, then checked against the leave code, and last handed to
 * the reaction.
 */
#include "support/NotificationSpy.h"

#include <algorithm>

#include "Controller/Controller.h"

#include "engine/BoxedBool.h"
#include "engine/BoxedInt.h"
#include "engine/BoxedInt64.h"
#include "engine/BoxedString.h"

NotificationSpy::Holder NotificationSpy::make(std::string name) {
    auto* spy = new NotificationSpy(std::move(name));
    spy->init();
    return Holder(spy);
}

NotificationSpy::~NotificationSpy() {
    // The controllers are held as raw pointers, so each one joined through listenTo has to outlive
    // the spy.
    for (Controller* controller : joined_) controller->removeNotification(this);
}

void NotificationSpy::listenTo(Controller* controller) {
    controller->addNotification(this);
    joined_.push_back(controller);
}

void NotificationSpy::notification(int code, engine::Ref* payload) {
    // A null payload or one of another type matches none of the casts and leaves these defaults:
    // empty text, 0 and false.
    Received entry{code, payload, std::string(), 0, false};
    if (auto* text = dynamic_cast<engine::BoxedString*>(payload)) entry.text = text->getValue();
    if (auto* number = dynamic_cast<engine::BoxedInt*>(payload)) entry.number = number->getValue();
    if (auto* number = dynamic_cast<engine::BoxedInt64*>(payload)) entry.number = number->getValue();
    if (auto* flag = dynamic_cast<engine::BoxedBool*>(payload)) entry.flag = flag->getValue();
    received_.push_back(entry);
    if (code == leaveCode_) setAllowRemoveNotification(true);
    // Runs last, so a reaction that reads received() finds the current entry there, and one that
    // calls clear() removes it too.
    if (reaction_) reaction_(*this, code, payload);
}

std::vector<int> NotificationSpy::codes() const {
    std::vector<int> codes;
    for (const Received& entry : received_) codes.push_back(entry.code);
    return codes;
}

size_t NotificationSpy::count(int code) const {
    return static_cast<size_t>(std::count_if(received_.begin(), received_.end(),
                                             [code](const Received& entry) { return entry.code == code; }));
}
