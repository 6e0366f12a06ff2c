#pragma once

#include <string>

// Reminders the host schedules on the device while the game is not running. Ids in use: 2 (the
// screens' default), 4 and 5 (the log-in screen's two reminders). Without a host nothing happens.
class LocalNotification {
public:
    LocalNotification() = delete;

    static void show(const std::string& message, int delaySeconds, int id);
    static void cancel(int id);
};
