/*
 * Answers whether a row type is a straight or a flush, THUNG_PHA_SANH being both.
 */
#include "games/maubinh/MBGroupCardTypeUtil.h"

bool MBGroupCardTypeUtil::isSanh(MBType type) { return type == SANH || type == THUNG_PHA_SANH; }

bool MBGroupCardTypeUtil::isThung(MBType type) { return type == THUNG || type == THUNG_PHA_SANH; }
