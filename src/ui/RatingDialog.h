#pragma once

#include "ui/UIEmptyDialog.h"

// Asks the player to rate the game: "Không" (never ask again), "Lần Sau" (later) and "Có" (yes);
// the answer goes to the persisted settings and the dialog closes. The base's OK and Cancel stay
// hidden.
class RatingDialog : public UIEmptyDialog {
public:
    static constexpr int kTagNo = 137;
    static constexpr int kTagLater = 138;
    static constexpr int kTagYes = 139;
    static constexpr const char* kCountKey = "countRating";
    static constexpr const char* kNoDisplayKey = "NoDisplayRating";

    RatingDialog() = default;
    using UIEmptyDialog::init;
    bool init() override;
    void onTouchButtonRating(engine::Ref* sender, engine::ui::Control::EventType event);
};
