#pragma once

#include "engine/Node.h"

// Placeholder: only the start-up loading of the board's sheets is here (no board yet). The log-in
// sheet joins when its sheet class exists.
class TaiXiuBoard : public engine::Node {
public:
    // Once per process: adds the Tài Xỉu, button, lucky-wheel and money-icon sheets.
    static void loadResource();

private:
    static bool isLoaded;
};
