#pragma once

// Node tags of a layout dialog's footer buttons.
enum class kTagNewDialog_Button { Yes = 1, No = 2, Ok = 3 };
