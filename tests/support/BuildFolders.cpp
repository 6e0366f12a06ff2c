/*
 * Returns the folder paths compiled in through DRAVO_SOURCE_DIR and DRAVO_ART_FOLDER.
 */
#include "support/BuildFolders.h"

std::string BuildFolders::sourceRoot() { return DRAVO_SOURCE_DIR; }

std::string BuildFolders::artFolder() { return DRAVO_ART_FOLDER; }
