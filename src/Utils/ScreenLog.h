#pragma once

#include <pthread.h>

#include <list>
#include <string>
#include <vector>

#include "engine/Layer.h"

namespace engine {
class Scene;
}  // namespace engine

class screenLogMessage;

// An on-screen debug log: levelled printf-style lines, each turned into a coloured label stacked
// upward from a fifth of the window's height by the next frame's update, and dropped once older than
// the time-out or no longer among the newest 65. Any thread may write; labels are made, moved and
// removed only by the update on the engine's thread. One recursive lock guards the lines.
class ScreenLog : public engine::Layer {
public:
    static constexpr size_t kMaxEntries = 65;
    static constexpr int kUpdatePriority = 10000;
    static constexpr int kSceneZOrder = 1000;

    // Empty font name, mask 0 (nothing recorded), time-out 5000 ms. The update runs every frame
    // from now on, whether or not the layer is in a scene.
    ScreenLog();
    ~ScreenLog() override;

    void setLevelMask(int mask);
    void setFontFile(std::string name);
    void setTimeoutSeconds(float seconds);
    int getLevelMask() const { return levelMask_; }
    const std::string& getFontFile() const { return fontFile_; }
    float getTimeoutMillis() const { return timeoutMillis_; }

    // Records a line when `level` shares a bit with the mask; null otherwise (or for a null format).
    // A line is cut to 8190 characters.
    screenLogMessage* log(int level, const char* format, ...) __attribute__((format(printf, 3, 4)));
    // Replaces the text of an entry still in the log; the next update rebuilds its label.
    void setMessageText(screenLogMessage* entry, const char* format, ...) __attribute__((format(printf, 3, 4)));
    // Leaves the current parent and joins `scene` above everything else.
    void attachToScene(engine::Scene* scene);
    void clearEntries();

    void update(float dt) override;

    // The entries, oldest first (for observation).
    std::vector<screenLogMessage*> getEntries();
    pthread_mutex_t* getMutex() { return &mutex_; }

private:
    void createLabel(screenLogMessage* entry);
    void moveLabelsUp(size_t count);
    float lineHeight() const;
    void dropEntry(std::list<screenLogMessage*>::iterator& it);

    std::string fontFile_;
    int levelMask_ = 0;
    float timeoutMillis_ = 5000.0f;
    std::list<screenLogMessage*> entries_;
    pthread_mutex_t mutex_;
};

// The process-wide screen log, made by the application object at start-up; null before.
extern ScreenLog* g_screenLog;

// The wall-clock time in milliseconds modulo 2^32, as a 32-bit float.
float getTimeMillis();
