#pragma once

#include <string>

#include "engine/Ref.h"

// One player's line of a game ranking; a default one (empty texts, every number 0) is what the
// ranking screen's top-player panel shows before the first answer.
class StrongPlayerModel : public engine::Ref {
public:
    // One reference, held by the caller.
    static StrongPlayerModel* create() { return new StrongPlayerModel(); }

    std::string avatar;
    std::string userName;
    int level = 0;
    int rank = 0;
    int win = 0;
    int lose = 0;
    int draw = 0;
    int quit = 0;

private:
    StrongPlayerModel() = default;
};
