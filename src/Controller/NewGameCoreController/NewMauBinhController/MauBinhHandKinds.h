#pragma once

#include "mb.pb.h"

// What the client itself knows of the Mậu Binh hand kinds: how a kind is read off the wire and the
// two whole-hand kinds it derives from the three row kinds. Row kinds always come front row,
// middle row, back row (the order of `typeChi`).
class MauBinhHandKinds {
public:
    // Three straights or three flushes; any other hand keeps `wholeHandKind`.
    static MBType derivedWholeHandKind(MBType frontChi, MBType middleChi, MBType backChi, MBType wholeHandKind);
    // A whole-hand kind the server left out is MB_NONE: the field's own default, the first kind,
    // would read as a kind the hand does not have.
    static MBType wholeHandKind(bool sent, MBType kind);
    // The row kind at `index` of a `typeChi` list; MB_NONE (logged) past its end.
    static MBType chiKind(const google::protobuf::RepeatedField<int>& typeChi, int index);
};
