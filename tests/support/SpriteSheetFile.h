#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Geometry.h"

// The property-list text of a sprite sheet whose frames have the given names and sizes, laid out in
// one row, for tests that load sheets from files.
std::string spriteSheetPlist(const std::vector<std::pair<std::string, engine::Size>>& frames);
