#pragma once

// The side the player chose in the current round.
enum TaiXiuStatus { kTaiXiuStatus_Tai = 0, kTaiXiuStatus_Xiu = 1, kTaiXiuStatus_None = 3 };
