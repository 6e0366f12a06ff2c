#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <google/protobuf/repeated_field.h>

#include "engine/Log.h"

// The lists of the Tài Xỉu models: copies of repeated wire fields, read by position with 0 for a
// position the list does not hold, and logged one value a line.
namespace TaiXiuList {

template <class T>
std::vector<T> copy(const google::protobuf::RepeatedField<T>& field) {
    return std::vector<T>(field.begin(), field.end());
}

template <class T>
T at(const std::vector<T>& list, size_t index) {
    return index < list.size() ? list[index] : T(0);
}

template <class T>
void print(const char* name, const std::vector<T>& list) {
    engine::Log::format("%s : %zd", name, list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        engine::Log::format("%s[%d] : %lld", name, static_cast<int>(i), static_cast<long long>(list[i]));
    }
}

}  // namespace TaiXiuList
