// Values for the colour roles where Linux has no such settings, and the classic palette.
#include "platform/look/colours.h"

namespace platform {

// The text roles all give black, and the active title bar text gives white. A value outside the
// enum falls out of the switch to black.
QColor colour(ColourRole role)
{
    switch (role) {
    case ColourRole::MenuText:
    case ColourRole::ButtonText:
    case ColourRole::WindowText:
        return QColor(0x00, 0x00, 0x00);
    case ColourRole::ActiveTitleBarText:
        return QColor(0xFF, 0xFF, 0xFF);
    }
    return QColor(0x00, 0x00, 0x00);
}

// Rgb uses QColor::fromRgb, which ignores any alpha byte, so the colour is opaque. Role goes
// through colour(). None, or any other kind, gives a fully transparent colour.
QColor toColor(Paint paint)
{
    switch (paint.kind) {
    case Paint::Kind::Rgb:
        return QColor::fromRgb(paint.rgb);
    case Paint::Kind::Role:
        return colour(paint.role);
    case Paint::Kind::None:
        break;
    }
    return QColor(Qt::transparent);
}

QPalette classicPalette()
{
    // The two-colour constructor derives every role from button grey and white. The lines below
    // then set the 3D edge shades and text roles exactly, taking text from colour() so it matches
    // role-based foregrounds.
    QPalette p(QColor(0xC0, 0xC0, 0xC0), QColor(0xFF, 0xFF, 0xFF));
    p.setColor(QPalette::Light, QColor(0xFF, 0xFF, 0xFF));
    p.setColor(QPalette::Midlight, QColor(0xDF, 0xDF, 0xDF));
    p.setColor(QPalette::Button, QColor(0xC0, 0xC0, 0xC0));
    p.setColor(QPalette::Mid, QColor(0xA0, 0xA0, 0xA0));
    p.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Shadow, QColor(0x00, 0x00, 0x00));
    p.setColor(QPalette::WindowText, colour(ColourRole::WindowText));
    p.setColor(QPalette::ButtonText, colour(ColourRole::ButtonText));
    p.setColor(QPalette::Text, colour(ColourRole::WindowText));
    return p;
}

} // namespace platform
