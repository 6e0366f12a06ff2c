#include "Controller/NewGameCoreController/NewMauBinhController/MauBinhHandKinds.h"

#include "engine/Log.h"

const char* const MauBinhHandKinds::kFouledHandQuestion = "Bài của bạn là Binh Lủng. Bạn có muốn tiếp tục không?";

namespace {

bool isFlushRow(MBType kind) { return kind == THUNG || kind == THUNG_PHA_SANH; }

}  // namespace

MBType MauBinhHandKinds::derivedWholeHandKind(MBType firstChi, MBType middleChi, MBType lastChi, MBType wholeHandKind) {
    if (firstChi == SANH && middleChi == SANH && lastChi == SANH) return _3_SANH;
    if (firstChi == THUNG && isFlushRow(middleChi) && isFlushRow(lastChi)) return _3_THUNG;
    return wholeHandKind;
}

MBType MauBinhHandKinds::derivedWholeHandKind(const google::protobuf::RepeatedField<int>& typeChi,
                                              MBType wholeHandKind) {
    if (typeChi.size() < 3) {
        engine::Log::format("MauBinhHandKinds::derivedWholeHandKind : %d chi kinds, 3 expected", typeChi.size());
        return wholeHandKind;
    }
    // Entries are valid MBType numbers: the decoder sets any other number aside.
    return derivedWholeHandKind(static_cast<MBType>(typeChi.Get(0)), static_cast<MBType>(typeChi.Get(1)),
                                static_cast<MBType>(typeChi.Get(2)), wholeHandKind);
}

bool MauBinhHandKinds::isFouled(MBType wholeHandKind, MBType firstChi, MBType middleChi, MBType lastChi) {
    return wholeHandKind == MB_NONE && firstChi == MB_BINH_LUNG && middleChi == MB_BINH_LUNG && lastChi == MB_BINH_LUNG;
}

MauBinhHandKinds::Picture MauBinhHandKinds::chiPicture(MBType kind) {
    switch (kind) {
        case MAU_THAU:
            return {"text_mau_thau.png", false};
        case ZACH_DOI:
            return {"text_doi.png", false};
        case THU_2DOI:
            return {"text_thu.png", false};
        case SAM_CO_3CAY:
            return {"text_xam_chi.png", false};
        case SANH:
            return {"text_sanh.png", false};
        case THUNG:
            return {"text_thung.png", false};
        case CU_LU:
            return {"text_cu_lu.png", false};
        case TU_QUY:
            return {"text_tu_quy.png", true};
        case THUNG_PHA_SANH:
            return {"text_thung_pha_sanh.png", true};
        case _5_DOI_THONG:
            return {"text_5_doi.png", false};
        case MB_BINH_LUNG:
            return {"text_binh_lung.png", false};
        default:
            return {"", false};
    }
}

MauBinhHandKinds::Picture MauBinhHandKinds::wholeHandPicture(MBType kind) {
    switch (kind) {
        case RONG_CUONG:
            return {"text_rong_cuon.png", false};
        case SANH_RONG:
            return {"text_sanh_rong.png", true};
        case DONG_HOA:
            return {"text_dong_hoa.png", true};
        case _12_DONG_MAU:
            return {"dongmau_12la.png", true};
        case _3_THUNG:
            return {"text_3_cai_thung.png", true};
        case _3_SANH:
            return {"text_3_cai_sanh.png", true};
        case LUC_PHE_BON:
            return {"text_luc_phe_bon.png", true};
        case _5_DOI_1_XAM:
            return {"text_5_doi_va_1_xam.png", true};
        case _4_XAM:
            return {"text_4_cai_xam.png", true};
        case MB_SAP_HAM:
            return {"text_sap_3_chi.png", false};
        case MB_BINH_LUNG:
            return {"text_binh_lung.png", false};
        default:
            return {"", false};
    }
}
