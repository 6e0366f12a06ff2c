#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "Controller/NewGameCoreController/NewMauBinhController/MauBinhHandKinds.h"
#include "support/LogCapture.h"

namespace {

std::string kindName(MBType kind) { return MBType_Name(kind); }

}  // namespace

TEST(MauBinhHandKinds, DerivesThreeStraightsAndThreeFlushesFromTheChiKinds) {
    struct Row {
        MBType first, middle, last, held, expected;
    };
    const Row rows[] = {
        {SANH, SANH, SANH, MB_NONE, _3_SANH},
        {SANH, SANH, SANH, LUC_PHE_BON, _3_SANH},
        {THUNG, THUNG_PHA_SANH, THUNG, MB_NONE, _3_THUNG},
        {THUNG, THUNG, THUNG_PHA_SANH, MB_NONE, _3_THUNG},
        {THUNG, THUNG, THUNG, MB_NONE, _3_THUNG},
        {THUNG, THUNG_PHA_SANH, THUNG_PHA_SANH, MB_NONE, _3_THUNG},
        // Only a plain flush counts in the first chi.
        {THUNG_PHA_SANH, THUNG, THUNG, MB_NONE, MB_NONE},
        {THUNG_PHA_SANH, THUNG, THUNG, DONG_HOA, DONG_HOA},
        {SANH, SANH, THUNG, MB_NONE, MB_NONE},
        {SANH, THUNG, THUNG, MB_NONE, MB_NONE},
        {THUNG, THUNG, CU_LU, MB_NONE, MB_NONE},
        {THUNG, SANH, SANH, MB_NONE, MB_NONE},
        {MB_BINH_LUNG, MB_BINH_LUNG, MB_BINH_LUNG, MB_NONE, MB_NONE},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(kindName(r.first) + " " + kindName(r.middle) + " " + kindName(r.last) + " held " +
                     kindName(r.held));
        EXPECT_EQ(MauBinhHandKinds::derivedWholeHandKind(r.first, r.middle, r.last, r.held), r.expected);
    }
}

TEST(MauBinhHandKinds, DerivesFromAResultEntrysChiList) {
    MBInfo info;
    info.set_type(MB_NONE);
    for (MBType kind : {THUNG, THUNG, THUNG}) info.add_typechi(kind);
    EXPECT_EQ(MauBinhHandKinds::derivedWholeHandKind(info.typechi(), info.type()), _3_THUNG);

    info.add_typechi(CU_LU);
    EXPECT_EQ(MauBinhHandKinds::derivedWholeHandKind(info.typechi(), info.type()), _3_THUNG);
}

TEST(MauBinhHandKinds, AShortChiListKeepsTheKindAndIsLogged) {
    LogCapture log;
    MBInfo info;
    info.add_typechi(SANH);
    info.add_typechi(SANH);
    EXPECT_EQ(MauBinhHandKinds::derivedWholeHandKind(info.typechi(), MB_NONE), MB_NONE);
    EXPECT_EQ(MauBinhHandKinds::derivedWholeHandKind(MBInfo().typechi(), DONG_HOA), DONG_HOA);
    EXPECT_EQ(log.countContaining("MauBinhHandKinds::derivedWholeHandKind"), 2u);
}

TEST(MauBinhHandKinds, AHandIsFouledOnlyWithoutAWholeHandKindAndAllChiFouled) {
    struct Row {
        MBType whole, first, middle, last;
        bool fouled;
    };
    const Row rows[] = {
        {MB_NONE, MB_BINH_LUNG, MB_BINH_LUNG, MB_BINH_LUNG, true},
        {LUC_PHE_BON, MB_BINH_LUNG, MB_BINH_LUNG, MB_BINH_LUNG, false},
        // An absent whole-hand kind reads MAU_THAU, which counts as a kind, not as MB_NONE.
        {MAU_THAU, MB_BINH_LUNG, MB_BINH_LUNG, MB_BINH_LUNG, false},
        {MB_BINH_LUNG, MB_BINH_LUNG, MB_BINH_LUNG, MB_BINH_LUNG, false},
        {MB_NONE, MB_BINH_LUNG, MB_BINH_LUNG, SANH, false},
        {MB_NONE, ZACH_DOI, MB_BINH_LUNG, MB_BINH_LUNG, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string("whole ") + kindName(r.whole) + ", chi " + kindName(r.first) + " " +
                     kindName(r.middle) + " " + kindName(r.last));
        EXPECT_EQ(MauBinhHandKinds::isFouled(r.whole, r.first, r.middle, r.last), r.fouled);
    }
}

TEST(MauBinhHandKinds, PicturesEveryKindInItsRole) {
    struct Row {
        MBType kind;
        const char* chiFrame;
        bool chiParticles;
        const char* wholeFrame;
        bool wholeParticles;
    };
    const Row rows[] = {
        {MAU_THAU, "text_mau_thau.png", false, "", false},
        {ZACH_DOI, "text_doi.png", false, "", false},
        {THU_2DOI, "text_thu.png", false, "", false},
        {SAM_CO_3CAY, "text_xam_chi.png", false, "", false},
        {SANH, "text_sanh.png", false, "", false},
        {THUNG, "text_thung.png", false, "", false},
        {CU_LU, "text_cu_lu.png", false, "", false},
        {TU_QUY, "text_tu_quy.png", true, "", false},
        {THUNG_PHA_SANH, "text_thung_pha_sanh.png", true, "", false},
        {RONG_CUONG, "", false, "text_rong_cuon.png", false},
        {SANH_RONG, "", false, "text_sanh_rong.png", true},
        {DONG_HOA, "", false, "text_dong_hoa.png", true},
        {_12_DONG_MAU, "", false, "dongmau_12la.png", true},
        {_3_THUNG, "", false, "text_3_cai_thung.png", true},
        {_3_SANH, "", false, "text_3_cai_sanh.png", true},
        {LUC_PHE_BON, "", false, "text_luc_phe_bon.png", true},
        {_5_DOI_1_XAM, "", false, "text_5_doi_va_1_xam.png", true},
        {_4_XAM, "", false, "text_4_cai_xam.png", true},
        {_5_DOI_THONG, "text_5_doi.png", false, "", false},
        {MB_NONE, "", false, "", false},
        {MB_SAP_HAM, "", false, "text_sap_3_chi.png", false},
        {MB_BINH_LUNG, "text_binh_lung.png", false, "text_binh_lung.png", false},
    };
    ASSERT_EQ(std::size(rows), static_cast<size_t>(MBType_ARRAYSIZE));
    for (const Row& r : rows) {
        SCOPED_TRACE(kindName(r.kind));
        MauBinhHandKinds::Picture chi = MauBinhHandKinds::chiPicture(r.kind);
        EXPECT_EQ(chi.frame, r.chiFrame);
        EXPECT_EQ(chi.withParticles, r.chiParticles);
        MauBinhHandKinds::Picture whole = MauBinhHandKinds::wholeHandPicture(r.kind);
        EXPECT_EQ(whole.frame, r.wholeFrame);
        EXPECT_EQ(whole.withParticles, r.wholeParticles);
    }
}
