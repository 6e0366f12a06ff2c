#pragma once

// Points a member that holds its own reference at `value`: the new one is retained, the old one
// released (in that order, so handing the same object again keeps it alive).
template <class T>
void replaceRetained(T*& member, T* value) {
    if (value == member) return;
    if (value) value->retain();
    if (member) member->release();
    member = value;
}
