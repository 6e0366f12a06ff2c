#include "support/EngineScope.h"

#include "engine/Director.h"

EngineScope::~EngineScope() {
    engine::Director* director = engine::Director::getInstance();
    director->end();
    director->startAnimation();
    director->resume();
}
