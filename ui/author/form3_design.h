// The Author window's design: its size and the one picture that fills it.
#pragma once

#include "platform/design/twips.h"

namespace form3 {

inline constexpr int kClientWidth = 7320;
inline constexpr int kClientHeight = 2955;
// 30 twips wider and 60 taller than the client area: the picture's last two columns and four rows are cut
// off.
inline constexpr platform::TwipsRect kImage1{0, 0, 7350, 3015};
inline constexpr char kPicture[] = ":/lumivar/author.bmp";

} // namespace form3
