// The texts drawn on the Author picture, top to bottom: tools/gen_author_picture draws them, and the
// Author window gives them to screen readers as the picture's text alternative.
#pragma once

#include <array>

namespace author_picture {

// Two lines of large black text, then two of small white text.
inline constexpr std::array<const char*, 2> kLargeLines{"Krastovic", "1998"};
inline constexpr std::array<const char*, 2> kSmallLines{"e-mail: krastovic@example.org",
                                                        "http://www.example.org/lumivar"};

} // namespace author_picture
