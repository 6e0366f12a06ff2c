/*
 * Tracks the live application object through one pointer, which construction sets and destruction
 * clears.
 */
#include "engine/Application.h"

#include "engine/Log.h"

namespace engine {

namespace {
Application* current = nullptr;
}

Application* Application::getInstance() { return current; }

Application::Application() {
    if (current != nullptr) Log::write("Application: a second application object replaces the first");
    current = this;
}

Application::~Application() {
    // If B has replaced A, destroying A leaves B registered.
    if (current == this) current = nullptr;
}

}  // namespace engine
