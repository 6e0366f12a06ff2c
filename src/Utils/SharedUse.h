#pragma once

#include <string>

// Counts the live users of something several screens load and unload under one name (sheets,
// textures, music, the in-game flag). A new screen is built before the one it replaces is
// destroyed, so only the user that goes last may unload what both use.
class SharedUse {
public:
    SharedUse() = delete;

    // One more user of `name`; true when it is the first.
    static bool acquire(const std::string& name);
    // One user fewer; true when it was the last one (the caller then unloads). A release without
    // a matching acquire changes nothing and returns false.
    static bool release(const std::string& name);
    static int users(const std::string& name);
    // No users of anything, as at the start of a run.
    static void forgetAll();
};
