/*
 * Finds a sprite frame name by scanning a fixed table for the game id. The first match wins, so an
 * id should be listed once; an unlisted id gets the default frame, never an empty name.
 */
#include "scenes/social/SocialGameIcon.h"

namespace {

struct GameIcon {
    int gameId;
    const char* frame;
};
constexpr GameIcon kIcons[] = {
    {6, "ic_game_tl_demla.png"},     {7, "ic_game_tlmn.png"},        {8, "ic_game_tlnat.png"},
    {9, "ic_game_tlnat_demla.png"},  {10, "ic_game_maubinh.png"},    {11, "ic_game_catte.png"},
    {14, "ic_game_slotmachine.png"}, {16, "ic_game_mini_poker.png"}, {17, "ic_game_three_pair.png"}};
constexpr const char* kDefaultIcon = "ic_game_catte.png";

}  // namespace

std::string SocialGameIcon::frameOf(int gameId) {
    for (const GameIcon& icon : kIcons) {
        if (icon.gameId == gameId) return icon.frame;
    }
    return kDefaultIcon;
}
