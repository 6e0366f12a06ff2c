#pragma once

#include <string>

namespace engine {

class Node;

// Writes a subtree as indented text, one node per line, two spaces per level:
//   Type name="…" tag=N pos=(x,y) size=(w,h) [hidden] [text of describe()]
// Name and tag are left out when unset; numbers are printed with up to two decimals.
class SceneDump {
public:
    static std::string dump(const Node* root);
};

}  // namespace engine
