/*
 * Reads hand kinds off the wire, with MB_NONE for what is absent, and derives the two whole-hand
 * kinds that follow from three row kinds.
 */
#include "Controller/NewGameCoreController/NewMauBinhController/MauBinhHandKinds.h"

#include "engine/Log.h"

namespace {

bool isFlushRow(MBType kind) { return kind == THUNG || kind == THUNG_PHA_SANH; }

}  // namespace

MBType MauBinhHandKinds::derivedWholeHandKind(MBType frontChi, MBType middleChi, MBType backChi, MBType wholeHandKind) {
    if (frontChi == SANH && middleChi == SANH && backChi == SANH) return _3_SANH;
    // A straight flush also counts as a flush in the middle and back rows: THUNG, THUNG_PHA_SANH,
    // THUNG gives _3_THUNG. The straight test above takes plain SANH alone.
    if (frontChi == THUNG && isFlushRow(middleChi) && isFlushRow(backChi)) return _3_THUNG;
    return wholeHandKind;
}

MBType MauBinhHandKinds::wholeHandKind(bool sent, MBType kind) { return sent ? kind : MB_NONE; }

MBType MauBinhHandKinds::chiKind(const google::protobuf::RepeatedField<int>& typeChi, int index) {
    if (index >= typeChi.size()) {
        engine::Log::format("MauBinhHandKinds::chiKind : %d row kinds, no kind %d; read as MB_NONE", typeChi.size(),
                            index);
        return MB_NONE;
    }
    // Entries are valid MBType numbers: the decoder sets any other number aside.
    return static_cast<MBType>(typeChi.Get(index));
}
