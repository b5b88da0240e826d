// Values for the colour roles and the default dialog font where Linux has no such settings.
#include "appearance.h"

#include "font_set.h"
#include "zoom.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// A sans-serif face of 8 points, as the classic dialog font. Windows names its own dialog font; on
// Linux, Liberation Sans is metric-compatible with Arial.
#if defined(Q_OS_WIN)
constexpr const char* kDialogFamily = "MS Shell Dlg 2";
#else
constexpr const char* kDialogFamily = "Liberation Sans";
#endif

// The hinting that Qt gives the design's small fonts under a display scale, for the zoom to draw its text
// alike: none where fontconfig serves the fonts, vertical through DirectWrite on Windows (Qt's choice
// there for fonts of 16 pixels or less; under Wine every preference draws alike, so only Windows shows it).
#if defined(Q_OS_WIN)
constexpr QFont::HintingPreference kScaledHinting = QFont::PreferVerticalHinting;
#else
constexpr QFont::HintingPreference kScaledHinting = QFont::PreferNoHinting;
#endif
constexpr double kDialogPoints = 8.0;

// The classic style, less the icon of the menu bar's overflow button: the one-entry menu bar of a
// fixed-size window never overflows, and loading that icon would load every image-format plugin.
class ClassicStyle : public QProxyStyle {
public:
    ClassicStyle()
        : QProxyStyle(QStringLiteral("Windows"))
    {
    }
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if (icon == SP_ToolBarHorizontalExtensionButton)
            return {};
        return QProxyStyle::standardIcon(icon, option, widget);
    }
    // Measures and the room that items take around their contents grow with the zoom, as they do with
    // the display's scale.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int value = QProxyStyle::pixelMetric(metric, option, widget);
        const int zoom = zoomPercent();
        return zoom == 100 || value <= 0 ? value : zoomedPixels(value, zoom);
    }
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override
    {
        const int zoom = zoomPercent();
        if (zoom == 100 || !contents.isValid())
            return QProxyStyle::sizeFromContents(type, option, contents, widget);
        // The contents measured in the zoomed font are rounded to whole design pixels, as a display
        // scale lays them out, so that a menu bar is as high as the design's times the zoom.
        const double factor = zoomFactor(zoom);
        const QSize design(qRound(contents.width() / factor), qRound(contents.height() / factor));
        const QSize size = QProxyStyle::sizeFromContents(type, option, design, widget);
        if (!size.isValid())
            return size;
        return QSize(zoomedPixels(design.width(), zoom) +
                         zoomedPixels(std::max(size.width() - design.width(), 0), zoom),
                     zoomedPixels(design.height(), zoom) +
                         zoomedPixels(std::max(size.height() - design.height(), 0), zoom));
    }
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        const int value = QProxyStyle::styleHint(hint, option, widget, data);
        const int zoom = zoomPercent();
        return hint == SH_MainWindow_SpaceBelowMenuBar && zoom != 100 ? zoomedPixels(value, zoom) : value;
    }
    // The line below the menu bar, a design pixel wide.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const int zoom = zoomPercent();
        if (element != CE_MenuBarEmptyArea || zoom == 100) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        const double factor = zoomFactor(zoom);
        QStyleOption design(*option);
        design.rect = QRect(qRound(option->rect.x() / factor), qRound(option->rect.y() / factor),
                            qRound(option->rect.width() / factor), qRound(option->rect.height() / factor));
        painter->save();
        painter->scale(factor, factor);
        QProxyStyle::drawControl(element, &design, painter, widget);
        painter->restore();
    }
};

// The metric-compatible faces that stand in for the design's fonts where those are not installed.
struct StandIn {
    const char* designed;
    const char* standIn;
};
constexpr StandIn kStandIns[] = {{"Arial", "Liberation Sans"}, {"Times New Roman", "Liberation Serif"}};

// The design's family where it is installed; else the installed face that stands in for it, named
// directly. Asking for a missing family makes Qt search fontconfig's substitutes for every new size
// and weight, which on a system with many fonts costs more than building the whole window.
QString installedFamily(const char* designed)
{
    const QString family = QString::fromLatin1(designed);
    static const QStringList installed = QFontDatabase::families();
    if (installed.contains(family, Qt::CaseInsensitive))
        return family;
    for (const StandIn& s : kStandIns) {
        const QString standIn = QString::fromLatin1(s.standIn);
        if (family == QLatin1String(s.designed) && installed.contains(standIn, Qt::CaseInsensitive))
            return standIn;
    }
    return family; // left to the font database's own substitution
}
} // namespace

bool useDesignFontsOnly()
{
    std::vector<FamilyGroup> groups{{kDialogFamily}};
    for (const StandIn& s : kStandIns)
        groups.push_back({s.designed, s.standIn});
    return limitFontsTo(groups);
}

QString dialogFontFamily()
{
    return QString::fromLatin1(kDialogFamily);
}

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

QFont font(FontSpec spec, int zoom)
{
    QFont f(spec.family ? installedFamily(spec.family) : dialogFontFamily());
    const double points = spec.family ? spec.points : kDialogPoints;
    // Rounded at the design's size first, as a display scale multiplies the rounded size.
    f.setPixelSize(zoomedPixels(static_cast<int>(std::lround(points * 96.0 / 72.0)), zoom));
    f.setWeight(static_cast<QFont::Weight>(spec.weight));
    f.setStyleHint(QFont::AnyStyle, QFont::PreferDefault);
    // Zoomed, glyphs are hinted as Qt hints them under a display scale: the zoomed text then falls where
    // the design's text falls, times the zoom.
    if (zoom != 100)
        f.setHintingPreference(kScaledHinting);
    return f;
}

QPalette classicPalette()
{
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

void applyClassicLook()
{
    QApplication::setStyle(new ClassicStyle); // the application takes ownership
    QApplication::setPalette(classicPalette());
    QApplication::setFont(font(kDefaultFont));
}

void applyZoomedDefaultFont()
{
    QApplication::setFont(font(kDefaultFont, zoomPercent()));
}

} // namespace platform
