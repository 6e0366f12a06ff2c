#pragma once

// Points the file utilities at the language tables the project ships (res/languages/), stores the
// language index and reloads the table, as the lobby's language chooser does.
class LanguageTables {
public:
    static void useShipped(int languageIndex);
    // Forgets the stored index (a fresh installation) and reloads the table.
    static void useShippedFreshInstall();
};
