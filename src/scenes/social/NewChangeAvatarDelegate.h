#pragma once

namespace engine {
class Ref;
}  // namespace engine

// Hears the avatar chooser's two choices.
class NewChangeAvatarDelegate {
public:
    virtual ~NewChangeAvatarDelegate() = default;
    virtual void afterChangeRefreshAvatar(engine::Ref* sender) = 0;
    virtual void afterChangeFreeAvatar(engine::Ref* sender) = 0;
};
