/*
 * Collects the balances stated anywhere in an envelope. One walk over the nested messages finds
 * those that name their user, and three direct checks then cover the answers that do not. Both
 * public functions share this pass and differ only in the callback: one filters by user into a
 * map, the other just notes that something was reported.
 */
#include "support/StatedTotals.h"

#include <functional>
#include <optional>
#include <vector>

#include "common.pb.h"
#include "minigame.pb.h"
#include "minipoker.pb.h"
#include "payment.pb.h"

namespace {

// Visits the message itself first, then its nested messages depth first. ListFields gives only
// fields that are set, so absent messages are never visited.
void forEachNested(const google::protobuf::Message& message,
                   const std::function<void(const google::protobuf::Message&)>& visit) {
    visit(message);
    const google::protobuf::Reflection* reflection = message.GetReflection();
    std::vector<const google::protobuf::FieldDescriptor*> fields;
    reflection->ListFields(message, &fields);
    for (const google::protobuf::FieldDescriptor* field : fields) {
        if (field->cpp_type() != google::protobuf::FieldDescriptor::CPPTYPE_MESSAGE) continue;
        if (!field->is_repeated()) {
            forEachNested(reflection->GetMessage(message, field), visit);
            continue;
        }
        for (int i = 0; i < reflection->FieldSize(message, field); ++i) {
            forEachNested(reflection->GetRepeatedMessage(message, field, i), visit);
        }
    }
}

// Every player's stated totals, as (user, money type, total); the mini-games' own answers name no
// user, for they only ever state the player's.
void forEachTotal(const DravoMessage& envelope,
                  const std::function<void(std::optional<int>, MoneyType, int64_t)>& total) {
    forEachNested(envelope, [&total](const google::protobuf::Message& nested) {
        if (const auto* player = dynamic_cast<const PlayerInfo*>(&nested)) {
            // The presence checks keep a stated balance of 0 apart from one that was not sent.
            if (player->has_free_money()) total(player->userid(), FREE_MONEY, player->free_money());
            if (player->has_paid_money()) total(player->userid(), PAID_MONEY, player->paid_money());
        } else if (const auto* money = dynamic_cast<const UpdateMoneyInGameMessage*>(&nested)) {
            if (money->has_totalmoney()) total(money->userid(), money->type(), money->totalmoney());
        }
    });
    if (envelope.has_paymentmsg() && envelope.paymentmsg().has_verifypurchaseresponse()) {
        const VerifyPurchaseResponse& verdict = envelope.paymentmsg().verifypurchaseresponse();
        // A refused purchase reports nothing, even if it carries a balance.
        if (verdict.issuccess() && verdict.has_newmoney()) total(std::nullopt, verdict.type(), verdict.newmoney());
    }
    // The command is checked too, so a bet message under another command does not count.
    if (envelope.has_minigamemsg() && envelope.minigamemsg().command() == TAIXIU_BET &&
        envelope.minigamemsg().betmsg().has_curmoney()) {
        total(std::nullopt, FREE_MONEY, envelope.minigamemsg().betmsg().curmoney());
    }
    if (envelope.has_minipokermsg() && envelope.minipokermsg().has_resultmsg() &&
        envelope.minipokermsg().resultmsg().has_endmoney()) {
        const MiniPokerResultMessage& result = envelope.minipokermsg().resultmsg();
        total(std::nullopt, result.moneytype(), result.endmoney());
    }
}

}  // namespace

std::map<MoneyType, int64_t> totalsStatedFor(const DravoMessage& envelope, int userId) {
    std::map<MoneyType, int64_t> totals;
    forEachTotal(envelope, [&totals, userId](std::optional<int> user, MoneyType type, int64_t total) {
        // A total without a user is taken as this player's. When one money type is stated more
        // than once, the last one reported wins; a type missing from the map was not stated, which
        // differs from 0.
        if (!user || *user == userId) totals[type] = total;
    });
    return totals;
}

bool statesATotal(const DravoMessage& envelope) {
    bool states = false;
    forEachTotal(envelope, [&states](std::optional<int>, MoneyType, int64_t) { states = true; });
    return states;
}
