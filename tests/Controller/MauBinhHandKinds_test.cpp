/*
 * Checks, from a table of hands, which whole-hand kind follows from the kinds of the three rows.
 */
#include <gtest/gtest.h>

#include <string>

#include "Controller/NewGameCoreController/NewMauBinhController/MauBinhHandKinds.h"

namespace {

// Gives the enum's name, so a failure can be read without looking up numbers.
std::string kindName(MBType kind) { return MBType_Name(kind); }

}  // namespace

TEST(MauBinhHandKinds, DerivesThreeStraightsAndThreeFlushesFromTheRowKinds) {
    // `held` is the kind the hand already has. Three straights replace it, as LUC_PHE_BON becomes
    // _3_SANH, while a hand that fits neither rule gets it back, as DONG_HOA does.
    struct Row {
        MBType front, middle, back, held, expected;
    };
    const Row rows[] = {
        {SANH, SANH, SANH, MB_NONE, _3_SANH},
        {SANH, SANH, SANH, LUC_PHE_BON, _3_SANH},
        {THUNG, THUNG_PHA_SANH, THUNG, MB_NONE, _3_THUNG},
        {THUNG, THUNG, THUNG_PHA_SANH, MB_NONE, _3_THUNG},
        {THUNG, THUNG, THUNG, MB_NONE, _3_THUNG},
        {THUNG, THUNG_PHA_SANH, THUNG_PHA_SANH, MB_NONE, _3_THUNG},
        // Only a plain flush counts in the front row.
        {THUNG_PHA_SANH, THUNG, THUNG, MB_NONE, MB_NONE},
        {THUNG_PHA_SANH, THUNG, THUNG, DONG_HOA, DONG_HOA},
        {SANH, SANH, THUNG, MB_NONE, MB_NONE},
        {SANH, THUNG, THUNG, MB_NONE, MB_NONE},
        {THUNG, THUNG, CU_LU, MB_NONE, MB_NONE},
        {THUNG, SANH, SANH, MB_NONE, MB_NONE},
        {MB_BINH_LUNG, MB_BINH_LUNG, MB_BINH_LUNG, MB_NONE, MB_NONE},
    };
    for (const Row& r : rows) {
        // The loop shares one expectation, so the trace tells which row failed; the remaining rows
        // still run.
        SCOPED_TRACE(kindName(r.front) + " " + kindName(r.middle) + " " + kindName(r.back) + " held " +
                     kindName(r.held));
        EXPECT_EQ(MauBinhHandKinds::derivedWholeHandKind(r.front, r.middle, r.back, r.held), r.expected);
    }
}
