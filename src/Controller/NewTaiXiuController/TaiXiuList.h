#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <google/protobuf/repeated_field.h>

#include "Utils/WireList.h"
#include "engine/Log.h"

// The lists of the Tài Xỉu models: copies of repeated wire fields, read by position with 0 for a
// position the list does not hold, and logged by their size: a list of thousands must not write a
// line each.
namespace TaiXiuList {

template <class T>
std::vector<T> copy(const google::protobuf::RepeatedField<T>& field) {
    return std::vector<T>(field.begin(), field.end());
}

// The first `bound` entries (WireList); the rest are logged under `what` and left unread.
template <class T>
std::vector<T> copyUpTo(const google::protobuf::RepeatedField<T>& field, int bound, const char* what) {
    return std::vector<T>(field.begin(), field.begin() + WireList::kept(field.size(), bound, what));
}

template <class T>
T at(const std::vector<T>& list, size_t index) {
    return index < list.size() ? list[index] : T(0);
}

template <class T>
void print(const char* name, const std::vector<T>& list) {
    engine::Log::format("%s : %zd", name, list.size());
}

}  // namespace TaiXiuList
