#pragma once

#include <string>

// The folders the build knows: the checkout and the build's placeholder art. Only BuildFolders.cpp is
// compiled with their paths, so every other test object is the same in any clone (and a compiler
// cache shares it).
class BuildFolders {
public:
    // The checkout's top folder, without a trailing slash.
    static std::string sourceRoot();
    // The generated art folder, with a trailing slash.
    static std::string artFolder();
};
