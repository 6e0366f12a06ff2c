/*
 * Keeps the avatar links of a FreeAvatar message as plain strings, so the object does not depend
 * on the message afterwards.
 */
#include "Controller/NewPlayerController/FreeAvatarObj.h"

#include "Utils/WireList.h"
#include "engine/Log.h"
#include "player.pb.h"

FreeAvatarObj* FreeAvatarObj::create(google::protobuf::Message* message) {
    auto* avatars = new FreeAvatarObj();
    avatars->convert(message);
    return avatars;
}

void FreeAvatarObj::printClassName() {
    setClassName("FreeAvatarObj");
    MyObj::printClassName();
}

void FreeAvatarObj::parse(google::protobuf::Message* message) {
    const auto* avatars = dynamic_cast<const FreeAvatar*>(message);
    // Cleared before the type check, so a wrong message also empties a list filled earlier.
    links_.clear();
    if (!avatars) {
        engine::Log::write("FreeAvatarObj::parse: not a FreeAvatar, no avatars");
        return;
    }
    const int kept = WireList::kept(avatars->linkavatar_size(), WireList::kAvatars, "FreeAvatarObj: avatars");
    // Copies the first kept links; kept must not exceed linkavatar_size(), or the end iterator
    // would run past the field.
    links_.assign(avatars->linkavatar().begin(), avatars->linkavatar().begin() + kept);
}

void FreeAvatarObj::print() {
    for (size_t i = 0; i < links_.size(); ++i) {
        engine::Log::format("avatar[%d] : %s", static_cast<int>(i), links_[i].c_str());
    }
}
