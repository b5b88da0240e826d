// The colours of the design: fixed RGB values and the roles taken from the platform's settings.
#pragma once

#include <QColor>
#include <QPalette>

#include <cstdint>

namespace platform {

// The colours that the design takes from the platform's settings rather than fixing them.
enum class ColourRole { MenuText, ButtonText, WindowText, ActiveTitleBarText };

QColor colour(ColourRole role);

// A colour as the design states it: a fixed RGB value, a role, or nothing (transparent).
struct Paint {
    enum class Kind { None, Rgb, Role } kind = Kind::None;
    std::uint32_t rgb = 0;
    ColourRole role = ColourRole::WindowText;
};

constexpr Paint rgb(std::uint32_t value)
{
    return {Paint::Kind::Rgb, value, ColourRole::WindowText};
}
constexpr Paint role(ColourRole r)
{
    return {Paint::Kind::Role, 0, r};
}
constexpr Paint kTransparent{};

QColor toColor(Paint paint);

// The palette of a classic flat-faced desktop: grey 3D edges, black text.
QPalette classicPalette();

} // namespace platform
