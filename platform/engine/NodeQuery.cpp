/*
 * Flattens a subtree into a list, then searches that list from the front. A single-result lookup
 * therefore returns the first match in walk order, but the whole subtree has been visited by then.
 */
#include "engine/NodeQuery.h"

namespace engine {

namespace {
void collect(Node* node, std::vector<Node*>& out) {
    // The node goes in before its children: root A with children B (which has child C) and D gives
    // A, B, C, D.
    out.push_back(node);
    for (Node* child : node->getChildren()) collect(child, out);
}
}  // namespace

std::vector<Node*> NodeQuery::collectAll(Node* root) {
    std::vector<Node*> result;
    if (root) collect(root, result);
    return result;
}

Node* NodeQuery::findByTag(Node* root, int tag) {
    for (Node* node : collectAll(root)) {
        if (node->getTag() == tag) return node;
    }
    return nullptr;
}

Node* NodeQuery::findByName(Node* root, const std::string& name) {
    for (Node* node : collectAll(root)) {
        if (node->getName() == name) return node;
    }
    return nullptr;
}

std::vector<Node*> NodeQuery::findAllByTag(Node* root, int tag) {
    std::vector<Node*> result;
    for (Node* node : collectAll(root)) {
        if (node->getTag() == tag) result.push_back(node);
    }
    return result;
}

std::vector<Node*> NodeQuery::findAllByName(Node* root, const std::string& name) {
    std::vector<Node*> result;
    for (Node* node : collectAll(root)) {
        if (node->getName() == name) result.push_back(node);
    }
    return result;
}

}  // namespace engine
