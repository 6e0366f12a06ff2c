/*
 * Keeps a single unowned observer pointer, which a later install overwrites.
 */
#include "Controller/SessionObserver.h"

SessionObserver* SessionObserver::s_installed = nullptr;

void SessionObserver::install(SessionObserver* observer) { s_installed = observer; }

void SessionObserver::uninstall(const SessionObserver* observer) {
    // An observer that has already been replaced must not remove its successor.
    if (s_installed == observer) s_installed = nullptr;
}
