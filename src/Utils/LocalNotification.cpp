/*
 * Passes both calls to the host link unchanged; cancel needs the id given to show.
 */
#include "Utils/LocalNotification.h"

#include "host/HostLink.h"

void LocalNotification::show(const std::string& message, int delaySeconds, int id) {
    host::HostLink::showLocalNotification(message, delaySeconds, id);
}

void LocalNotification::cancel(int id) { host::HostLink::cancelLocalNotification(id); }
