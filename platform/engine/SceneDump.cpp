/*
 * Turns a node tree into text by a depth-first walk. The write function appends a node's own line
 * before it recurses into the children, so parents precede their subtrees, and all levels append
 * to one string. A null root gives an empty result.
 */
#include "engine/SceneDump.h"

#include <cmath>
#include <cstdio>

#include "engine/Node.h"

namespace engine {

namespace {
// Up to two decimals, trailing zeros dropped: 12, 12.5, 12.25.
std::string number(float value) {
    char buf[32];
    double rounded = std::round(static_cast<double>(value) * 100.0) / 100.0;
    // Negative zero compares equal to zero, so -0.001, which rounds to -0.0, is replaced by plain
    // 0.0 here.
    if (rounded == 0.0) rounded = 0.0;  // no "-0"
    std::snprintf(buf, sizeof buf, "%.2f", rounded);
    std::string text = buf;
    while (text.back() == '0') text.pop_back();
    // The point stops the loop above: "12.00" shrinks to "12." and then "12", while "100.00" keeps
    // the zeros of 100.
    if (text.back() == '.') text.pop_back();
    return text;
}

void write(const Node* node, int depth, std::string& out) {
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += node->getTypeName();
    if (!node->getName().empty()) out += " name=\"" + node->getName() + "\"";
    if (node->getTag() != Node::INVALID_TAG) out += " tag=" + std::to_string(node->getTag());
    out += " pos=(" + number(node->getPositionX()) + "," + number(node->getPositionY()) + ")";
    out += " size=(" + number(node->getContentSize().width) + "," + number(node->getContentSize().height) + ")";
    if (!node->isVisible()) out += " hidden";
    std::string extra = node->describe();
    if (!extra.empty()) out += " " + extra;
    out += "\n";
    for (const Node* child : node->getChildren()) write(child, depth + 1, out);
}
}  // namespace

std::string SceneDump::dump(const Node* root) {
    std::string out;
    if (root) write(root, 0, out);
    return out;
}

}  // namespace engine
