#pragma once

#include <jansson.h>

#include <memory>

namespace host {

// Drops the reference a jansson call handed over when its owner goes.
struct JsonDeleter {
    void operator()(json_t* json) const { json_decref(json); }
};

using JsonPtr = std::unique_ptr<json_t, JsonDeleter>;

}  // namespace host
