#pragma once

#include "engine/ui/Layout.h"
#include "scenes/Main/RollingCount.h"

namespace engine {
class Sprite;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine

// A plate with two counters, the players online (upper line) and the rooms (lower line), each
// able to roll to a new value over about 10 frames. Nothing places it on a screen yet.
class PanelUserOnline : public engine::ui::Layout {
public:
    static constexpr float kEffectSeconds = 0.15f;

    static PanelUserOnline* create(int users, int rooms);
    using engine::ui::Layout::init;
    bool init(int users, int rooms);

    // Only the texts change; the stored counts and any roll stay as they are.
    void setText_TotalUserOnline(int users);
    void setText_TotalRoom(int rooms);
    void updateTotalUserOnline_RoomWithNoEffect(int users, int rooms);
    void updateTotalUserOnline_RoomWithEffect(int users, int rooms);
    void updateTotalUserOnlineWithEffect(int users);
    void updateTotalRoomWithEffect(int rooms);
    void update_TotalUserOnline(float dt);
    void update_TotalRoom(float dt);

    int getTotalUserOnline() const { return static_cast<int>(users_.value()); }
    int getTotalRoom() const { return static_cast<int>(rooms_.value()); }
    bool isRollingUsers() const { return usersRolling_; }
    bool isRollingRooms() const { return roomsRolling_; }

    std::string getTypeName() const override { return "PanelUserOnline"; }

private:
    PanelUserOnline() = default;

    engine::ui::Text* addLine(const char* iconFrame, int value, bool upper);
    void rollTo(RollingCount& count, bool& rolling, int target, const char* key, void (PanelUserOnline::*step)(float));

    RollingCount users_{kEffectSeconds};
    RollingCount rooms_{kEffectSeconds};
    bool usersRolling_ = false;
    bool roomsRolling_ = false;
    engine::ui::Text* usersText_ = nullptr;
    engine::ui::Text* roomsText_ = nullptr;
    engine::Sprite* background_ = nullptr;
};
