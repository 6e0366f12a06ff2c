#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "games/maubinh/MBGroupCardTypeUtil.h"
#include "games/maubinh/MBUtils.h"
#include "support/EngineScope.h"
#include "support/LogCapture.h"

namespace {

using CardList = MBUtils::CardList;

// "2c 3d As": rank 2-9, T, J, Q, K, A and suit s c d h, so id = rank index x 4 + suit.
CardList cards(const std::string& text) {
    CardList list;
    std::istringstream words(text);
    std::string card;
    while (words >> card) {
        const int rank = static_cast<int>(std::string("23456789TJQKA").find(card[0]));
        const int suit = static_cast<int>(std::string("scdh").find(card[1]));
        list.pushBack(engine::BoxedInt::create(rank * 4 + suit));
    }
    return list;
}

CardList ids(const std::vector<int>& values) {
    CardList list;
    for (int id : values) list.pushBack(engine::BoxedInt::create(id));
    return list;
}

std::vector<int> values(const CardList& list) {
    std::vector<int> out;
    for (const engine::BoxedInt* id : list) out.push_back(id->getValue());
    return out;
}

// Back row, middle row, front row, each ascending, in the order of an arrangement.
CardList arrangement(const std::string& back, const std::string& middle, const std::string& front) {
    return cards(back + " " + middle + " " + front);
}

int sign(int value) { return (value > 0) - (value < 0); }

std::string typeName(MBType type) { return MBType_Name(type); }

// The boxed ids go to the engine's pool, which the scope drains.
class MauBinhEvaluator : public ::testing::Test {
protected:
    EngineScope engine;
};

TEST_F(MauBinhEvaluator, TypesARowByTheFirstPatternThatHolds) {
    struct Case {
        const char* row;
        MBType type;
    };
    const Case cases[] = {
        {"2c 3d As", SANH},  // the ace counts low after a two
        {"Qh Kh Ah", THUNG_PHA_SANH},
        {"2s Ks As", THUNG},  // K-A-2 is no straight
        {"2c Jc Qd Kh As", MAU_THAU},
        {"2c 3d 4h 5s Ac", SANH},
        {"Tc Jd Qh Ks Ac", SANH},
        {"2h 3h 4h 5h 6h", THUNG_PHA_SANH},
        {"2h 5h 9h Jh Kh", THUNG},
        {"2h 5h 9h", THUNG},
        {"4s 4c 4d 4h 9s", TU_QUY},
        {"3s 9s 9c 9d 9h", TU_QUY},
        {"3s 3d 3h 9c 9d", CU_LU},
        {"3s 3c 9s 9c 9d", CU_LU},
        {"3s 5c 7s 7d 7h", SAM_CO_3CAY},
        {"7s 7d 7h", SAM_CO_3CAY},
        {"5s 5c 7d 7h 9s", THU_2DOI},
        {"2s 5d 5h 8c 9s", ZACH_DOI},
        {"5s 5c 9d", ZACH_DOI},
        {"2s 7c 9d", MAU_THAU},
        {"2s 7c 9d Jh", MB_NONE},  // a row has three or five cards
        {"", MB_NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(typeName(MBUtils::getType(cards(c.row))), typeName(c.type));
    }
    LogCapture log;
    EXPECT_EQ(MBUtils::getType(ids({4, 8, 52})), MB_NONE) << "an id that is no card";
    EXPECT_EQ(MBUtils::getType(ids({-1, 8, 12})), MB_NONE);
    EXPECT_EQ(log.countContaining("refused"), 2u);
}

TEST_F(MauBinhEvaluator, ComparesRowsByTypeThenByTheirRanks) {
    struct Case {
        const char* a;
        const char* b;
        int expectedSign;
    };
    const Case cases[] = {
        {"5s 5c 7d 7h 9s", "5d 5h 7s 7c 8s", 1},  // equal pairs: the kicker decides
        {"2c 3d 4h 5s Ac", "9c Td Jh Qs Kc", 1},  // the ace is compared first
        {"2c 3d 4h 5s Ac", "Tc Jd Qh Ks Ad", -1},
        {"2c 3d As", "Jc Qd Kh", 1},
        {"2c 3d As", "Qc Kd Ah", -1},
        {"2s 2c 4s 4c 4d", "3s 3c 3d Ks Kc", 1},  // a full house by its three of a kind
        {"3s 3d 3h 9c 9d", "2h 5h 9h Jh Kh", 1},  // full house over flush
        {"2h 5h 9h Jh Ah", "3s 5s 9s Js Ks", 1},
        {"2h 5h 9h Jh Kh", "2s 5s 9s Js Ks", 0},
        {"2s 4s 4c 4d 4h", "3s 3c 3d 3h As", 1},
        {"7s 7d 7h", "2s 6c 6d 6h Ks", 1},
        // A three-card row against a five-card one: positions 0 to 2 of both, then the longer wins.
        {"2s 7c Kd", "3s 4c 5d 8h Ks", 1},
        {"3s 4c 6d", "3c 4d 6h 8h Ks", -1},
        // A pair of the same rank: the kickers over the positions both lists have.
        {"5s 5c 9d", "2s 5d 5h 8c 9s", 1},
        {"2s 5d 5h 8c 9s", "5s 5c 9d", -1},
        {"2d 5s 5c", "2s 5d 5h 8c 9s", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " against " + c.b);
        const CardList a = cards(c.a);
        const CardList b = cards(c.b);
        EXPECT_EQ(sign(MBUtils::compareChi(a, MBUtils::getType(a), b, MBUtils::getType(b))), c.expectedSign);
    }
    const CardList a = cards("5s 5c 7d 7h 9s");
    const CardList b = cards("5d 5h 7s 7c 8s");
    EXPECT_EQ(MBUtils::compareChi(a, THU_2DOI, b, THU_2DOI), 1) << "9 against 8";
    EXPECT_EQ(MBUtils::compareChi(a, CU_LU, b, THUNG), 1) << "the types' difference";
    EXPECT_EQ(MBUtils::compareChi(a, _4_XAM, b, _4_XAM), 0) << "hand kinds are not compared";
}

TEST_F(MauBinhEvaluator, TypesAnArrangementWithTheFouledRule) {
    struct Case {
        const char* back;
        const char* middle;
        const char* front;
        bool fouled;
        MBType frontType, middleType, backType;
    };
    const MBType lung = MB_BINH_LUNG;
    const Case cases[] = {
        // The back row must beat the middle row.
        {"2s 5d 5h 8c 9s", "5s 5c 7d 7h 9c", "2c 7c Kd", true, lung, lung, lung},
        {"2h 5h 9h Jh Kh", "2s 5s 9s Js Ks", "2c 4d 6c", true, lung, lung, lung},
        // A front straight or flush counts only in three straights or three flushes.
        {"2h 5h 9h Jh Kh", "4s 5c 6d 7h 8s", "2c 3d 4h", false, MAU_THAU, SANH, THUNG},
        {"9s Tc Jd Qh Ks", "4s 5c 6d 7h 8s", "Qd Kd Ac", false, SANH, SANH, SANH},
        {"3h 5h 9h Jh Ah", "2s 5s 9s Js Ks", "2c 4c 6c", false, THUNG, THUNG, THUNG},
        {"9h Th Jh Qh Kh", "4c 5c 6c 7c 8c", "2d 3d 4d", false, THUNG_PHA_SANH, THUNG_PHA_SANH, THUNG_PHA_SANH},
        // A front pair above the middle pair.
        {"2s 4s 4c 4d 4h", "3s 3c 6d 8h Ts", "2h Kc Kd", true, lung, lung, lung},
        {"2s 4s 4c 4d 4h", "6d 8h Ts Ks Kh", "2h 3c 3d", false, ZACH_DOI, ZACH_DOI, TU_QUY},
        // A front flush above a high-card middle fouls; below it, or against a pair, it does not.
        {"2s 4s 4c 4d 4h", "3s 5c 6d 8h Ts", "2h 5h 9h", true, lung, lung, lung},
        {"2s 4s 4c 4d 4h", "3s 5c 6d 8h Ts", "2h 3h 5h", false, MAU_THAU, MAU_THAU, TU_QUY},
        {"2s 4s 4c 4d 4h", "3s 3c 6d 8h Ts", "2h 5h 9h", false, MAU_THAU, ZACH_DOI, TU_QUY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.back) + " / " + c.middle + " / " + c.front);
        const CardList hand = arrangement(c.back, c.middle, c.front);
        ASSERT_EQ(hand.size(), 13u);
        EXPECT_EQ(MBUtils::isBinhLung(hand), c.fouled);
        const MBUtils::TypeAllChi types = MBUtils::getTypeAllChi(hand);
        EXPECT_EQ(typeName(types[0]), typeName(c.frontType));
        EXPECT_EQ(typeName(types[1]), typeName(c.middleType));
        EXPECT_EQ(typeName(types[2]), typeName(c.backType));
    }
    const CardList twelve = cards("2s 3s 4s 5s 6s 7s 8s 9s Ts Js Qs Ks");
    EXPECT_FALSE(MBUtils::isBinhLung(twelve));
    EXPECT_EQ(MBUtils::getTypeAllChi(twelve), (MBUtils::TypeAllChi{MB_NONE, MB_NONE, MB_NONE}));
}

TEST_F(MauBinhEvaluator, RecognisesTheSpecialHands) {
    struct Case {
        const char* hand;
        MBType type;
    };
    const Case cases[] = {
        {"2s 3c 4d 5h 6s 7c 8d 9h Ts Jc Qd Kh As", SANH_RONG},
        {"2s 3s 4s 5s 6s 7s 8s 9s Ts Js Qs Ks As", RONG_CUONG},
        {"2s 2c 3s 4c 5s 6c 7s 8c 9s Tc Js Qc Ks", DONG_HOA},
        {"2d 2h 3d 4h 5d 6h 7d 8h 9d Th Jd Qh Kd", DONG_HOA},
        {"2s 2c 3s 4c 5s 6c 7s 8c 9s Tc Js Qc Kh", _12_DONG_MAU},
        {"2s 2d 3s 3h 5c 5d 7s 7h 9c 9d Js Jh Kc", LUC_PHE_BON},
        {"3s 3d 4c 4h 5s 5d 6c 6h 7s 7d 9c Jh Kd", _5_DOI_THONG},
        {"2s 2c 2d 4s 4c 4h 6s 6d 6h 8c 8d 8h Ks", _4_XAM},
        {"2s 3d 4c 5h 6s 7d 8c 9h Js Qd Kc Ad Ah", MB_NONE},  // seven red, six black
        {"2s 3d 4c 5h 6s 7d 8c 9h Js Qd Kc Ah", MB_NONE},     // twelve cards
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        EXPECT_EQ(typeName(MBUtils::getMBSpecialGroup(cards(c.hand))), typeName(c.type));
    }
}

TEST_F(MauBinhEvaluator, CountsPairsThreesAndChainsOfConsecutivePairs) {
    struct Case {
        const char* cards;
        int pairs, threes, chain;
    };
    const Case cases[] = {
        {"3s 3c 4s 4c 5s 5c 6s 6c 7s 7c", 5, 0, 5},
        {"3s 3c 3d 4s 4c", 2, 1, 2},  // a third card of the pair's rank keeps the chain
        {"Ks Kc As Ac", 2, 0, 1},     // aces take no part in a chain
        {"As Ac", 1, 0, 0},
        {"3s 3c 5s 5c", 2, 0, 1},
        {"3s 3c 4d 5s 5c", 2, 0, 1},
        {"3s 3c 3d 3h", 2, 1, 1},
        {"2s 5c 9d", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cards);
        const CardList list = cards(c.cards);
        EXPECT_EQ(MBUtils::countDoi(list), c.pairs);
        EXPECT_EQ(MBUtils::countXam(list), c.threes);
        EXPECT_EQ(MBUtils::countDoiThong(list), c.chain);
    }
}

TEST_F(MauBinhEvaluator, SortsByIdAndTellsTheStraightEnds) {
    CardList list = ids({30, 1, 48, 7, 1});
    const CardList sorted = MBUtils::autoSort(list);
    EXPECT_EQ(values(sorted), (std::vector<int>{1, 1, 7, 30, 48}));
    EXPECT_EQ(values(list), (std::vector<int>{30, 1, 48, 7, 1})) << "autoSort leaves its argument";
    MBUtils::sort(list);
    EXPECT_EQ(values(list), (std::vector<int>{1, 1, 7, 30, 48}));
    EXPECT_EQ(MBUtils::countAt(list), 1);

    EXPECT_TRUE(MBUtils::isSanhThuong(cards("Qh Kh Ah")));
    EXPECT_FALSE(MBUtils::isSanhHa(cards("Qh Kh Ah")));
    EXPECT_TRUE(MBUtils::isSanhHa(cards("2c 3d As")));
    EXPECT_FALSE(MBUtils::isSanhThuong(cards("2c 3d As")));

    EXPECT_TRUE(MBGroupCardTypeUtil::isSanh(THUNG_PHA_SANH));
    EXPECT_FALSE(MBGroupCardTypeUtil::isSanh(THUNG));
    EXPECT_TRUE(MBGroupCardTypeUtil::isThung(THUNG_PHA_SANH));
    EXPECT_FALSE(MBGroupCardTypeUtil::isThung(SANH));
}

}  // namespace
