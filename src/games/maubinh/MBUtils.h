#pragma once

#include <array>
#include <vector>

#include "engine/BoxedInt.h"
#include "engine/RefVector.h"
#include "mb.pb.h"

// The client's own evaluator of a Mậu Binh hand, from card ids alone: rank = id / 4 (0 two ... 12
// ace), suit = id % 4 (2 and 3 red). A row holds 3 or 5 ids, an arrangement 13 ids in row order
// (back row 0-4, middle 5-9, front 10-12), each row ascending; a whole hand 13 ids ascending. Other
// sizes, and ids outside 0-51, are refused (logged): no type (MB_NONE) and not fouled. A comparison
// is positive when its first side ranks higher, negative when lower, 0 for a tie. Nothing is kept
// between calls.
class MBUtils {
public:
    using CardList = engine::RefVector<engine::BoxedInt>;
    // The ranks of a row's cards, in the row's order.
    using RankList = std::vector<int>;
    // Front, middle and back row.
    using TypeAllChi = std::array<MBType, 3>;

    static int getValue(int id);
    static bool isAt(int id);
    static int countAt(const CardList& cards);
    // a x c - b.
    static int calChiAch(int a, int b, int c);
    // Ascending by id, in place.
    static void sort(CardList& cards);
    static CardList autoSort(const CardList& cards);
    // No order by suit is defined: the list as it is.
    static CardList sortByColor(const CardList& cards);

    // Every two neighbours share a suit.
    static bool isThung(const CardList& row);
    // Consecutive ranks; an ace closing the row counts low after a two (A-2-3, A-2-3-4-5), high
    // otherwise, so K-A-2 is no straight.
    static bool isSanh(const CardList& row);
    static bool hasTuQuy(const CardList& row);
    static bool isCuLu(const CardList& row);
    static bool has3Cay(const CardList& row);
    // Neighbouring pairs counted left to right, a counted card never counting twice.
    static int countDoi(const CardList& cards);
    // The same for three neighbouring cards of one rank.
    static int countXam(const CardList& cards);
    // The pairs of the longest chain of pairs of consecutive ranks; aces end the scan.
    static int countDoiThong(const CardList& cards);
    static MBType getType(const CardList& row);

    static RankList getValueChi(const CardList& row);
    // The ranks found at two neighbouring positions, each once, in the order first found.
    static RankList getValueDoi(const RankList& ranks);
    // The ranks with the first card of each paired rank taken out.
    static RankList getValueMauThau(const RankList& ranks, const RankList& pairedRanks);
    // The first rank found at three neighbouring positions; -1 when none.
    static int getValue3Cay(const RankList& ranks);
    // Highest positions first, over the positions both lists have; then the longer list wins.
    static int compareValueMauThau(const RankList& a, const RankList& b);
    static int compareValueSanh(const RankList& a, const RankList& b);
    static int compareValueCulu(const RankList& a, const RankList& b);
    // The paired ranks, then the remaining ranks, highest first over the positions both have.
    static int compareValueDoi(const RankList& a, const RankList& b);
    static int compareChi(const CardList& rowA, MBType typeA, const CardList& rowB, MBType typeB);

    static bool isBinhLung(const CardList& arrangement);
    // A front straight or flush counts only in three straights or three flushes; a fouled
    // arrangement reads MB_BINH_LUNG three times.
    static TypeAllChi getTypeAllChi(const CardList& arrangement);
    // The special thirteen-card hand, MB_NONE when none; three straights, three flushes and five
    // pairs with a three of a kind are not told here.
    static MBType getMBSpecialGroup(const CardList& hand);
    // The row holds an ace and a king.
    static bool isSanhThuong(const CardList& row);
    // The row holds an ace and a two.
    static bool isSanhHa(const CardList& row);
};
