#pragma once

// The kind of a Catte seat's status badge.
enum CatteCardType : int {
    kCatteCard_None = 0,
    kCatteCard_GucTung = 1,   // the server's STATUS_GUC_TUNG for the seat
    kCatteCard_HotBai = 2,    // the server's STATUS_HOT_BAI for the seat
    kCatteCard_ThiepBai = 3,  // a card folded or beaten
    kCatteCard_BatBai = 4,
};
