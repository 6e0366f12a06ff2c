#include "MessageLog/PushLocalModel.h"

// Builds the model for outside callers, since its constructor is private.
PushLocalModel* PushLocalModel::create(std::string message, bool isPush, int64_t time) {
    return new PushLocalModel(std::move(message), isPush, time);
}
