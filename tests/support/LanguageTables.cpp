/*
 * Switches the language helper to the shipped tables with a chosen or a forgotten language index.
 * Both ways set the resource folder and the stored index before reloading, since the load has to
 * see them. The folder and search paths stay changed afterwards.
 */
#include "support/LanguageTables.h"

#include "Utils/LanguageHelper.h"
#include "engine/FileUtils.h"
#include "engine/Settings.h"
#include "support/BuildFolders.h"

namespace {
void pointAtShippedTables() {
    engine::FileUtils::getInstance()->setResourceRoot(BuildFolders::sourceRoot() + "/res");
    engine::FileUtils::getInstance()->setSearchPaths({});
}
}  // namespace

void LanguageTables::useShipped(int languageIndex) {
    pointAtShippedTables();
    engine::Settings::getInstance()->setInteger(LanguageHelper::kLanguageIndexKey, languageIndex);
    LanguageHelper::getInstance()->loadLanguageMap();
}

void LanguageTables::useShippedFreshInstall() {
    pointAtShippedTables();
    engine::Settings::getInstance()->remove(LanguageHelper::kLanguageIndexKey);
    LanguageHelper::getInstance()->loadLanguageMap();
}
