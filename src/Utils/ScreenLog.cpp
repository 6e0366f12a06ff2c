/*
 * Records formatted lines under one lock and turns them into labels a frame later. A line passes
 * through the shared print buffer and the redactor into a new entry at the end of the list, which
 * runs oldest first. The next update gives it a label on the base line, pushes the older labels
 * up, and then drops entries that are too old or too many. The list owns its entries, so a pointer
 * returned by log is good only while its entry is still listed.
 */
#include "Utils/ScreenLog.h"

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>

#include "MessageLog/SecretRedactor.h"
#include "Utils/ScopeLock.h"
#include "Utils/screenLogMessage.h"
#include "engine/Color.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/WallClock.h"

ScreenLog* g_screenLog = nullptr;

namespace {

// Every line is formatted here, under the log's lock.
char g_screenLogPrintBuffer[8192];
constexpr size_t kFormatLimit = sizeof(g_screenLogPrintBuffer) - 1;  // at most 8190 characters
constexpr float kBaseLineFraction = 0.2f;                            // the newest line's height on screen
constexpr float kLeftMargin = 2.0f;

engine::Color3B colourOf(int level) {
    switch (level) {
        case 4:
            return engine::Color3B(255, 127, 32);
        case 8:
            return engine::Color3B(32, 255, 32);
        case 16:
        case 32:
            return engine::Color3B(255, 255, 255);
        default:
            return engine::Color3B(255, 32, 32);
    }
}

// The caller must hold the log's lock, since the buffer is shared by all threads. The redacted
// copy is returned, so the buffer is free again once the lock is released.
std::string formatLine(const char* format, va_list args) {
    std::vsnprintf(g_screenLogPrintBuffer, kFormatLimit, format, args);
    // A secret written after its name never reaches the screen.
    return SecretRedactor::redact(g_screenLogPrintBuffer);
}

}  // namespace

float getTimeMillis() {
    const auto millis = static_cast<uint32_t>(static_cast<uint64_t>(engine::WallClock::nowMillis()));
    // A float keeps 24 significant bits, so values near 2^32 move in steps of 256 ms.
    return static_cast<float>(millis);
}

ScreenLog::ScreenLog() {
    Layer::init();
    pthread_mutexattr_t attributes;
    pthread_mutexattr_init(&attributes);
    // Recursive because update holds the lock while it calls moveLabelsUp, which takes it again; a
    // plain mutex would deadlock there.
    pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutex_init(&mutex_, &attributes);
    pthread_mutexattr_destroy(&attributes);
    // Straight on the scheduler, not through the node, so the log runs while in no scene.
    engine::Director::getInstance()->getScheduler()->scheduleUpdate(this, kUpdatePriority, false,
                                                                    [this](float dt) { update(dt); });
}

ScreenLog::~ScreenLog() {
    // Comes first, as the scheduled callback holds a bare pointer to this object.
    engine::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
    {
        // The inner block ends the lock's life before the mutex is destroyed; unlocking a
        // destroyed mutex is undefined.
        ScopeLock lock(&mutex_);
        for (screenLogMessage* entry : entries_) delete entry;
        entries_.clear();
    }
    pthread_mutex_destroy(&mutex_);
}

void ScreenLog::setLevelMask(int mask) { levelMask_ = mask; }

void ScreenLog::setFontFile(std::string name) { fontFile_ = std::move(name); }

void ScreenLog::setTimeoutSeconds(float seconds) { timeoutMillis_ = seconds * 1000.0f; }

screenLogMessage* ScreenLog::log(int level, const char* format, ...) {
    ScopeLock lock(&mutex_);
    // Levels are bits: with mask 36 (4 + 32), level 4 is recorded and level 8 is not.
    if (!format || (level & levelMask_) == 0) return nullptr;
    va_list args;
    va_start(args, format);
    std::string text = formatLine(format, args);
    va_end(args);
    auto* entry = new screenLogMessage(this, level, text, getTimeMillis());
    entries_.push_back(entry);
    return entry;
}

void ScreenLog::setMessageText(screenLogMessage* entry, const char* format, ...) {
    ScopeLock lock(&mutex_);
    // The entry is looked up by address before it is touched, so a pointer to a line already
    // dropped is not followed.
    if (!format || std::find(entries_.begin(), entries_.end(), entry) == entries_.end()) return;
    va_list args;
    va_start(args, format);
    std::string text = formatLine(format, args);
    va_end(args);
    entry->setText(text, getTimeMillis());
}

void ScreenLog::attachToScene(engine::Scene* scene) {
    if (!scene) return;
    // The extra reference keeps the layer alive between leaving one parent and joining the next.
    retain();
    removeFromParentAndCleanup(false);
    scene->addChild(this, kSceneZOrder);
    release();
}

void ScreenLog::clearEntries() {
    ScopeLock lock(&mutex_);
    // dropEntry moves the iterator on, hence no increment here.
    for (auto it = entries_.begin(); it != entries_.end();) dropEntry(it);
}

// The vector is a copy, but the entries still belong to the log and can be deleted by a later
// update.
std::vector<screenLogMessage*> ScreenLog::getEntries() {
    ScopeLock lock(&mutex_);
    return std::vector<screenLogMessage*>(entries_.begin(), entries_.end());
}

void ScreenLog::update(float) {
    ScopeLock lock(&mutex_);
    size_t index = 0;
    for (screenLogMessage* entry : entries_) {
        // A new label starts on the base line, and the entries before it each move up one step.
        // With A already shown and B and C new, B lifts A, then C lifts A and B, so A ends two
        // steps up, B one and C on the base line.
        if (!entry->getLabel()) {
            createLabel(entry);
            moveLabelsUp(index);
        } else if (entry->isTextChanged()) {
            // createLabel puts every label on the base line, so the old position is copied before
            // the label goes and restored afterwards.
            const engine::Vec2 position = entry->getLabel()->getPosition();
            removeChild(entry->getLabel(), true);
            createLabel(entry);
            entry->getLabel()->setPosition(position);
        }
        ++index;
    }

    const float now = getTimeMillis();
    size_t visited = 0;
    // Walks from the newest entry to the oldest, so visited is the number of newer entries: the 65
    // newest see 0 to 64 and the 66th is beyond the limit. After a drop the iterator stands on the
    // next newer entry, and the decrement then reaches the next older one.
    for (auto it = entries_.end(); it != entries_.begin();) {
        --it;
        const bool expired = now - (*it)->getTimestamp() > timeoutMillis_;
        const bool beyondLimit = visited >= kMaxEntries;
        ++visited;
        if (expired || beyondLimit) dropEntry(it);
    }
}

void ScreenLog::createLabel(screenLogMessage* entry) {
    const float height = engine::Director::getInstance()->getWinSize().height;
    engine::Label* label = engine::Label::createWithTTF(entry->getText(), fontFile_, lineHeight(), engine::Size::ZERO,
                                                        engine::TextHAlignment::Center, engine::TextVAlignment::Top);
    label->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    label->setColor(colourOf(entry->getLevel()));
    label->setPosition(engine::Vec2(kLeftMargin, kBaseLineFraction * height));
    addChild(label);
    entry->setLabel(label);
}

void ScreenLog::moveLabelsUp(size_t count) {
    ScopeLock lock(&mutex_);
    const float step = lineHeight();
    size_t moved = 0;
    for (auto it = entries_.begin(); it != entries_.end() && moved < count; ++it, ++moved) {
        engine::Label* label = (*it)->getLabel();
        if (label) label->setPositionY(label->getPositionY() + step);
    }
}

// Serves as both font size and stacking step, so lines neither overlap nor drift apart: a window
// 640 high gives 19.
float ScreenLog::lineHeight() const { return engine::Director::getInstance()->getWinSize().height / 32.0f - 1.0f; }

// Takes the iterator by reference and leaves it on the following entry. The label is removed
// first, because the entry holds the pointer to it.
void ScreenLog::dropEntry(std::list<screenLogMessage*>::iterator& it) {
    screenLogMessage* entry = *it;
    if (entry->getLabel()) removeChild(entry->getLabel(), true);
    delete entry;
    it = entries_.erase(it);
}
