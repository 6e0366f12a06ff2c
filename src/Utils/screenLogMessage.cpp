/*
 * Keeps one log line's text and label in step: setText marks the label stale, setLabel swaps it
 * and clears the mark.
 */
#include "Utils/screenLogMessage.h"

#include "engine/Label.h"

screenLogMessage::screenLogMessage(ScreenLog* owner, int level, const std::string& text, float timestamp)
    : owner_(owner), level_(level), text_(text), timestamp_(timestamp) {}

screenLogMessage::~screenLogMessage() {
    if (label_) label_->release();
}

void screenLogMessage::setText(const std::string& text, float timestamp) {
    text_ = text;
    timestamp_ = timestamp;
    textChanged_ = true;
}

void screenLogMessage::setLabel(engine::Label* label) {
    // Retained before the old one is released, so passing the label already held cannot free it.
    if (label) label->retain();
    if (label_) label_->release();
    label_ = label;
    textChanged_ = false;
}
