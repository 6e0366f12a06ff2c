/*
 * Returns the engine's shared singletons to a fresh state when a scope object dies: the director
 * is ended first, then made ready to run again.
 */
#include "support/EngineScope.h"

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"

EngineScope::~EngineScope() {
    engine::Director* director = engine::Director::getInstance();
    director->end();
    director->startAnimation();
    director->resume();
    engine::EventDispatcher::getInstance()->removeAllEventListeners();
    engine::AudioEngine::getInstance()->clearRecord();
    engine::Log::resetOnce();
}
