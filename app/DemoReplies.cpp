/*
 * Writes the demo player's identity and starting balances into a record.
 */
#include "DemoReplies.h"

void fillDemoPlayer(PlayerInfo* player) {
    player->set_userid(kDemoUserId);
    player->set_username(kDemoUserName);
    player->set_free_money(kDemoGold);
    player->set_paid_money(0);
}
