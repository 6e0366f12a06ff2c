/*
 * Turns lists of card ids into row types, row comparisons and whole-hand verdicts. The row tests
 * look at neighbouring positions, so they depend on ascending order, which the caller brings about
 * with sort or autoSort. getType picks one kind for a row, and compareChi weighs two rows first by
 * kind and then by rank. isBinhLung and getTypeAllChi cut an arrangement into its three rows and
 * build on both, while getMBSpecialGroup reads the thirteen cards as one list.
 */
#include "games/maubinh/MBUtils.h"

#include <algorithm>

#include "engine/Log.h"
#include "games/maubinh/MBGroupCardTypeUtil.h"

namespace {

constexpr int kHighestId = 51;
// With rank = id / 4, the aces are ids 48 to 51, since 48 / 4 and 51 / 4 both give 12.
constexpr int kFirstAce = 48;
constexpr int kTwo = 0;
constexpr int kKing = 11;
constexpr int kAce = 12;
constexpr size_t kShortRow = 3;
constexpr size_t kLongRow = 5;
constexpr size_t kWholeHand = 13;
// Where each row starts in an arrangement.
constexpr size_t kBackRow = 0;
constexpr size_t kMiddleRow = 5;
constexpr size_t kFrontRow = 10;

int idAt(const MBUtils::CardList& cards, size_t position) { return cards.at(position)->getValue(); }
int rankAt(const MBUtils::CardList& cards, size_t position) { return MBUtils::getValue(idAt(cards, position)); }
int suitAt(const MBUtils::CardList& cards, size_t position) { return idAt(cards, position) % 4; }

// The caller must know that first + count stays within the list. Positions after the first are
// compared with the first one, so ranks 4, 4, 9 pass for (0, 2) and fail for (0, 3).
bool sameRank(const MBUtils::CardList& cards, size_t first, size_t count) {
    for (size_t position = first + 1; position < first + count; ++position) {
        if (rankAt(cards, position) != rankAt(cards, first)) return false;
    }
    return true;
}

// Each rank from `first` to `end` (exclusive) one above the one before.
bool risesByOne(const MBUtils::RankList& ranks, size_t first, size_t end) {
    for (size_t position = first + 1; position < end; ++position) {
        if (ranks[position] != ranks[position - 1] + 1) return false;
    }
    return true;
}

// An empty list passes, so the callers check the size as well.
bool idsAreCards(const MBUtils::CardList& cards) {
    return std::all_of(cards.begin(), cards.end(),
                       [](const engine::BoxedInt* id) { return id->getValue() >= 0 && id->getValue() <= kHighestId; });
}

bool acceptRow(const MBUtils::CardList& row, const char* caller) {
    if ((row.size() == kShortRow || row.size() == kLongRow) && idsAreCards(row)) return true;
    engine::Log::format("MBUtils::%s: a row of %zu cards or with an id outside 0-51; refused", caller, row.size());
    return false;
}

bool acceptThirteen(const MBUtils::CardList& cards, const char* caller) {
    if (cards.size() == kWholeHand && idsAreCards(cards)) return true;
    engine::Log::format("MBUtils::%s: %zu cards or an id outside 0-51, 13 cards expected; refused", caller,
                        cards.size());
    return false;
}

// The part holds the same BoxedInt objects as the arrangement, not new ones. The caller has
// checked that thirteen cards are there.
MBUtils::CardList slice(const MBUtils::CardList& cards, size_t first, size_t count) {
    MBUtils::CardList part;
    for (size_t position = first; position < first + count; ++position) part.pushBack(cards.at(position));
    return part;
}

// From the highest position both lists have down to the first; 0 when they agree there.
int compareFromTop(const MBUtils::RankList& a, const MBUtils::RankList& b) {
    // The test comes before the decrement, so the unsigned index stops at 0 instead of wrapping
    // round, and two empty lists tie.
    for (size_t i = std::min(a.size(), b.size()); i-- > 0;) {
        if (a[i] != b[i]) return a[i] - b[i];
    }
    return 0;
}

bool holdsRank(const MBUtils::RankList& ranks, int rank) {
    return std::find(ranks.begin(), ranks.end(), rank) != ranks.end();
}

bool isSanhOrThung(MBType type) { return type == SANH || type == THUNG; }

}  // namespace

// --- Cards ---

int MBUtils::getValue(int id) { return id / 4; }

bool MBUtils::isAt(int id) { return id >= kFirstAce && id <= kHighestId; }

int MBUtils::countAt(const CardList& cards) {
    return static_cast<int>(
        std::count_if(cards.begin(), cards.end(), [](const engine::BoxedInt* id) { return isAt(id->getValue()); }));
}

int MBUtils::calChiAch(int a, int b, int c) { return a * c - b; }

// The pointers are ordered in a separate vector and go into a new list. The old list keeps holding
// the ids until the final assignment replaces it.
void MBUtils::sort(CardList& cards) {
    std::vector<engine::BoxedInt*> ids = cards.items();
    std::stable_sort(ids.begin(), ids.end(), [](const engine::BoxedInt* a, const engine::BoxedInt* b) {
        return a->getValue() < b->getValue();
    });
    CardList sorted;
    for (engine::BoxedInt* id : ids) sorted.pushBack(id);
    cards = sorted;
}

MBUtils::CardList MBUtils::autoSort(const CardList& cards) {
    CardList sorted(cards);
    sort(sorted);
    return sorted;
}

MBUtils::CardList MBUtils::sortByColor(const CardList& cards) { return cards; }

// --- Rows ---

bool MBUtils::isThung(const CardList& row) {
    for (size_t position = 1; position < row.size(); ++position) {
        if (suitAt(row, position) != suitAt(row, position - 1)) return false;
    }
    return true;
}

bool MBUtils::isSanh(const CardList& row) {
    // This check must come first: on an empty row, row.size() - 1 and ranks.front() below would
    // reach outside the list.
    if (row.size() != kShortRow && row.size() != kLongRow) return false;
    const RankList ranks = getValueChi(row);
    // In ascending order A-2-3-4-5 has ranks 0, 1, 2, 3, 12. The closing 12 is left out of the
    // check and 0 to 3 rise by one. For 10-J-Q-K-A the first rank is 8, so all five ranks are
    // checked.
    const bool aceLow = isAt(idAt(row, row.size() - 1)) && ranks.front() == kTwo;
    return risesByOne(ranks, 0, aceLow ? ranks.size() - 1 : ranks.size());
}

bool MBUtils::hasTuQuy(const CardList& row) {
    // In an ascending row the four equal cards can only begin at position 0 or 1, with the odd
    // card after or before them.
    return row.size() == kLongRow && (sameRank(row, 0, 4) || sameRank(row, 1, 4));
}

bool MBUtils::isCuLu(const CardList& row) {
    if (row.size() != kLongRow) return false;
    // The pair may lie above or below the three: ranks 4, 4, 4, 9, 9 pass the first half and 4, 4,
    // 9, 9, 9 the second.
    return (sameRank(row, 0, 3) && sameRank(row, 3, 2)) || (sameRank(row, 0, 2) && sameRank(row, 2, 3));
}

// A full house and four of a kind pass here too, which is why getType asks hasTuQuy and isCuLu
// first.
bool MBUtils::has3Cay(const CardList& row) {
    if (row.size() == kShortRow) return sameRank(row, 0, 3);
    if (row.size() != kLongRow) return false;
    return sameRank(row, 0, 3) || sameRank(row, 1, 3) || sameRank(row, 2, 3);
}

int MBUtils::countDoi(const CardList& cards) {
    int pairs = 0;
    // Adding 1 to the position, rather than taking 1 from the size, keeps an empty list from
    // wrapping the unsigned value. Four cards of one rank count as two pairs, three as one.
    for (size_t position = 0; position + 1 < cards.size();) {
        if (sameRank(cards, position, 2)) {
            ++pairs;
            position += 2;
        } else {
            ++position;
        }
    }
    return pairs;
}

int MBUtils::countXam(const CardList& cards) {
    int threes = 0;
    for (size_t position = 0; position + 2 < cards.size();) {
        if (sameRank(cards, position, 3)) {
            ++threes;
            position += 3;
        } else {
            ++position;
        }
    }
    return threes;
}

// `run` counts the steps of the chain: odd right after a pair, even while the next rank's pair is
// awaited.
int MBUtils::countDoiThong(const CardList& cards) {
    int run = 0;
    int best = 0;
    // Ranks 1, 1, 2, 2, 3, 3 take run through 1, 2, 3, 4, 5, and (5 + 1) / 2 gives three pairs. A
    // chain broken while waiting for the next pair has an even run, so 2 gives (2 + 1) / 2 = 1. A
    // third card of the same rank leaves an odd run as it is.
    for (size_t position = 0; position + 1 < cards.size() && !isAt(idAt(cards, position)); ++position) {
        const int rank = rankAt(cards, position);
        const int next = rankAt(cards, position + 1);
        if (run == 0) {
            if (rank == next) run = 1;
        } else if (run % 2 == 1) {
            if (next == rank + 1) {
                ++run;
            } else if (next != rank) {
                best = std::max(best, run);
                run = 0;
            }
        } else if (rank == next) {
            ++run;
        } else {
            best = std::max(best, run);
            run = 0;
        }
    }
    best = std::max(best, run);
    return (best + 1) / 2;
}

// The order of the tests decides the result, because the looser ones also accept stronger rows. A
// three-card row fails hasTuQuy and isCuLu by its size and falls through to the later tests.
MBType MBUtils::getType(const CardList& row) {
    if (!acceptRow(row, "getType")) return MB_NONE;
    if (isThung(row)) return isSanh(row) ? THUNG_PHA_SANH : THUNG;
    if (hasTuQuy(row)) return TU_QUY;
    if (isCuLu(row)) return CU_LU;
    if (isSanh(row)) return SANH;
    if (has3Cay(row)) return SAM_CO_3CAY;
    const int pairs = countDoi(row);
    if (pairs >= 2) return THU_2DOI;
    return pairs == 1 ? ZACH_DOI : MAU_THAU;
}

// --- Values and comparisons ---

MBUtils::RankList MBUtils::getValueChi(const CardList& row) {
    RankList ranks;
    for (const engine::BoxedInt* id : row) ranks.push_back(getValue(id->getValue()));
    return ranks;
}

// A three or four of a kind also gives its rank once, so compareValueDoi can serve those types. An
// ascending row 3, 3, 8, 8, 10 gives 3, 8, with the higher pair last, where compareFromTop begins.
MBUtils::RankList MBUtils::getValueDoi(const RankList& ranks) {
    RankList paired;
    for (size_t position = 0; position + 1 < ranks.size(); ++position) {
        if (ranks[position] == ranks[position + 1] && !holdsRank(paired, ranks[position])) {
            paired.push_back(ranks[position]);
        }
    }
    return paired;
}

MBUtils::RankList MBUtils::getValueMauThau(const RankList& ranks, const RankList& pairedRanks) {
    RankList rest = ranks;
    for (int rank : pairedRanks) {
        for (size_t position = 0; position + 1 < rest.size(); ++position) {
            if (rest[position] == rank && rest[position + 1] == rank) {
                rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(position));
                // One card is taken per paired rank: 3, 3, 8, 8, 10 with pairs 3 and 8 leaves 3,
                // 8, 10. Without the break a three of a kind would lose a second card.
                break;
            }
        }
    }
    return rest;
}

int MBUtils::getValue3Cay(const RankList& ranks) {
    for (size_t position = 0; position + 2 < ranks.size(); ++position) {
        if (ranks[position] == ranks[position + 1] && ranks[position] == ranks[position + 2]) return ranks[position];
    }
    return -1;
}

int MBUtils::compareValueMauThau(const RankList& a, const RankList& b) {
    const int atTop = compareFromTop(a, b);
    return atTop != 0 ? atTop : static_cast<int>(a.size()) - static_cast<int>(b.size());
}

// A-2-3-4-5 is compared as 0, 1, 2, 3, 12. It loses to the straight up to the ace at the second
// position from the top, 3 against 11, and beats a king-high straight, whose top is 11.
int MBUtils::compareValueSanh(const RankList& a, const RankList& b) { return compareValueMauThau(a, b); }

// The pairs are not looked at: with one deck, two full houses cannot have their threes in the same
// rank.
int MBUtils::compareValueCulu(const RankList& a, const RankList& b) { return getValue3Cay(a) - getValue3Cay(b); }

// A pair in the three-card front row against one in a five-card row leaves kicker lists of
// different lengths: they are compared over the positions both have.
int MBUtils::compareValueDoi(const RankList& a, const RankList& b) {
    const RankList pairedA = getValueDoi(a);
    const RankList pairedB = getValueDoi(b);
    const int byPairs = compareFromTop(pairedA, pairedB);
    if (byPairs != 0) return byPairs;
    return compareFromTop(getValueMauThau(a, pairedA), getValueMauThau(b, pairedB));
}

int MBUtils::compareChi(const CardList& rowA, MBType typeA, const CardList& rowB, MBType typeB) {
    // The numeric order of the MBType values serves as the order of strength here. Two rows of
    // type MB_NONE reach the default branch and tie.
    if (typeA != typeB) return typeA - typeB;
    const RankList a = getValueChi(rowA);
    const RankList b = getValueChi(rowB);
    switch (typeA) {
        case MAU_THAU:
        case THUNG:
            return compareValueMauThau(a, b);
        case SANH:
        case THUNG_PHA_SANH:
            return compareValueSanh(a, b);
        case CU_LU:
            return compareValueCulu(a, b);
        case ZACH_DOI:
        case THU_2DOI:
        case SAM_CO_3CAY:
        case TU_QUY:
            return compareValueDoi(a, b);
        default:
            return 0;
    }
}

// --- Arrangements and whole hands ---

bool MBUtils::isBinhLung(const CardList& arrangement) {
    if (!acceptThirteen(arrangement, "isBinhLung")) return false;
    const CardList back = slice(arrangement, kBackRow, kLongRow);
    const CardList middle = slice(arrangement, kMiddleRow, kLongRow);
    const CardList front = slice(arrangement, kFrontRow, kShortRow);
    const MBType backType = getType(back);
    const MBType middleType = getType(middle);
    const MBType frontType = getType(front);
    // The back row must be strictly higher than the middle one; a tie already counts as fouled.
    if (compareChi(back, backType, middle, middleType) <= 0) return true;
    // With three straights or three flushes the front row keeps its kind and is not compared with
    // the middle row.
    if (backType == middleType && middleType == frontType && isSanhOrThung(frontType)) return false;
    if (compareChi(middle, middleType, front, frontType) > 0) return false;
    // Elsewhere a front SANH or THUNG weighs as mere high cards. A middle row with a pair or
    // better therefore stands above it, and a MAU_THAU middle row is compared with it by rank.
    if (isSanhOrThung(frontType)) {
        return middleType == MAU_THAU && compareValueMauThau(getValueChi(front), getValueChi(middle)) > 0;
    }
    return true;
}

MBUtils::TypeAllChi MBUtils::getTypeAllChi(const CardList& arrangement) {
    if (!acceptThirteen(arrangement, "getTypeAllChi")) return {MB_NONE, MB_NONE, MB_NONE};
    MBType front = getType(slice(arrangement, kFrontRow, kShortRow));
    const MBType middle = getType(slice(arrangement, kMiddleRow, kLongRow));
    const MBType back = getType(slice(arrangement, kBackRow, kLongRow));
    const bool threeStraights = MBGroupCardTypeUtil::isSanh(back) && MBGroupCardTypeUtil::isSanh(middle);
    const bool threeFlushes = MBGroupCardTypeUtil::isThung(back) && MBGroupCardTypeUtil::isThung(middle);
    // Straight flushes in the back and middle rows serve both as straights and as flushes, so
    // either can support the front row's kind.
    if ((front == SANH && !threeStraights) || (front == THUNG && !threeFlushes)) front = MAU_THAU;
    if (isBinhLung(arrangement)) return {MB_BINH_LUNG, MB_BINH_LUNG, MB_BINH_LUNG};
    return {front, middle, back};
}

MBType MBUtils::getMBSpecialGroup(const CardList& hand) {
    if (!acceptThirteen(hand, "getMBSpecialGroup")) return MB_NONE;
    // Thirteen ranks rising by one can only run from 0 to 12, one card of each rank.
    if (risesByOne(getValueChi(hand), 0, hand.size())) {
        return isThung(hand) ? RONG_CUONG : SANH_RONG;
    }
    const auto red =
        std::count_if(hand.begin(), hand.end(), [](const engine::BoxedInt* id) { return id->getValue() % 4 >= 2; });
    if (red == 0 || red == 13) return DONG_HOA;
    if (red == 1 || red == 12) return _12_DONG_MAU;
    // Four cards of one rank count as two of the six pairs. This test precedes the chain of five,
    // so a hand with both reads LUC_PHE_BON.
    if (countDoi(hand) >= 6) return LUC_PHE_BON;
    if (countDoiThong(hand) >= 5) return _5_DOI_THONG;
    // Four threes hold at most five pairs, as when the thirteenth card joins one of them, so the
    // test for six pairs cannot claim them first.
    if (countXam(hand) >= 4) return _4_XAM;
    return MB_NONE;
}

bool MBUtils::isSanhThuong(const CardList& row) {
    const RankList ranks = getValueChi(row);
    return holdsRank(ranks, kAce) && holdsRank(ranks, kKing);
}

bool MBUtils::isSanhHa(const CardList& row) {
    const RankList ranks = getValueChi(row);
    return holdsRank(ranks, kAce) && holdsRank(ranks, kTwo);
}
