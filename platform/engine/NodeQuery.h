#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"

namespace engine {

// Finds nodes in a subtree (the root included), depth first in drawing order, for tests and tools.
class NodeQuery {
public:
    static Node* findByTag(Node* root, int tag);
    static Node* findByName(Node* root, const std::string& name);
    static std::vector<Node*> findAllByTag(Node* root, int tag);
    static std::vector<Node*> findAllByName(Node* root, const std::string& name);
    // Every node of the subtree.
    static std::vector<Node*> collectAll(Node* root);

    template <class T>
    static T* findByType(Node* root) {
        for (Node* node : collectAll(root)) {
            if (auto* match = dynamic_cast<T*>(node)) return match;
        }
        return nullptr;
    }
    template <class T>
    static std::vector<T*> findAllByType(Node* root) {
        std::vector<T*> result;
        for (Node* node : collectAll(root)) {
            if (auto* match = dynamic_cast<T*>(node)) result.push_back(match);
        }
        return result;
    }
};

}  // namespace engine
