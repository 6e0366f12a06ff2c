#pragma once

#include "mb.pb.h"

// Questions about a Mậu Binh row type.
class MBGroupCardTypeUtil {
public:
    // A straight of either kind: SANH or THUNG_PHA_SANH.
    static bool isSanh(MBType type);
    // A flush of either kind: THUNG or THUNG_PHA_SANH.
    static bool isThung(MBType type);
};
