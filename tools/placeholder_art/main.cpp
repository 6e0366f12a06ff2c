// Writes the placeholder art of a table into a resource folder:
//     placeholder_art TABLE FOLDER
// Exits 1, naming every bad row, when the table is malformed (nothing is written then) or a sheet
// would not fit one texture.

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ArtTable.h"
#include "ArtWriter.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: placeholder_art TABLE FOLDER\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "placeholder_art: cannot read %s\n", argv[1]);
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<std::string> errors;
    const placeholder_art::ArtTable table = placeholder_art::ArtTable::parse(text.str(), argv[1], &errors);
    for (const std::string& error : errors) std::fprintf(stderr, "%s\n", error.c_str());
    if (!errors.empty()) return 1;
    std::string error;
    if (!placeholder_art::ArtWriter(argv[2]).writeAll(table, &error)) {
        std::fprintf(stderr, "placeholder_art: %s\n", error.c_str());
        return 1;
    }
    std::printf("placeholder art: %zu rows, %zu sheets, %zu loose pictures in %s\n", table.rowCount(),
                table.sheets().size(), table.loosePictures().size(), argv[2]);
    return 0;
}
