#pragma once

// The step of a Mậu Binh result reveal. They run 0, 1, 2, 5, 3, 4; -1 while no reveal runs.
enum kStatusGame_MB {
    kStatusGameMB_None = -1,
    kStatusGameMB_CompareChiDau = 0,   // the front row
    kStatusGameMB_CompareChiGiua = 1,  // the middle row
    kStatusGameMB_CompareChiCuoi = 2,  // the back row
    kStatusGameMB_Summary = 3,         // every hand's total
    kStatusGameMB_Money = 4,
    kStatusGameMB_SpecialAndAces = 5,  // special hands and the chi of aces
};
