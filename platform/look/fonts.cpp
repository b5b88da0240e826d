// Which installed faces draw the design's fonts, and at what size.
#include "platform/look/fonts.h"

#include "platform/design/zoom.h"
#include "platform/look/font_set.h"

#include <QDir>
#include <QFontDatabase>
#include <QStringList>

#include <cmath>
#include <vector>

namespace platform {

namespace {
// A sans-serif face of 8 points, as the classic dialog font. Windows names its own dialog font; on
// Linux, Liberation Sans is metric-compatible with Arial.
#if defined(Q_OS_WIN)
constexpr const char* kDialogFamily = "MS Shell Dlg 2";
#else
constexpr const char* kDialogFamily = "Liberation Sans";
#endif
constexpr double kDialogPoints = 8.0;

// The hinting that Qt gives the design's small fonts under a display scale, for the zoom to draw its text
// alike: none where fontconfig serves the fonts, vertical through DirectWrite on Windows (Qt's choice
// there for fonts of 16 pixels or less; under Wine every preference draws alike, so only Windows shows it).
#if defined(Q_OS_WIN)
constexpr QFont::HintingPreference kScaledHinting = QFont::PreferVerticalHinting;
#else
constexpr QFont::HintingPreference kScaledHinting = QFont::PreferNoHinting;
#endif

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

void addCarriedFonts()
{
    const QDir carried(QStringLiteral(":/lumivar/fonts"));
    const QStringList files = carried.entryList(QDir::Files, QDir::Name);
    for (const QString& file : files)
        QFontDatabase::addApplicationFont(carried.filePath(file));
}

QString dialogFontFamily()
{
    return QString::fromLatin1(kDialogFamily);
}

QFont designFont(FontSpec spec, int zoom)
{
    QFont f(spec.family ? installedFamily(spec.family) : dialogFontFamily());
    const double points = spec.family ? spec.points : kDialogPoints;
    f.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    f.setWeight(static_cast<QFont::Weight>(spec.weight));
    f.setStyleHint(QFont::AnyStyle, QFont::PreferDefault);
    // Zoomed, glyphs are hinted as Qt hints them under a display scale: the zoomed text then falls where
    // the design's text falls, times the zoom.
    if (zoom != 100)
        f.setHintingPreference(kScaledHinting);
    return f;
}

QFont zoomedFont(const QFont& design, int zoom)
{
    if (zoom == 100)
        return design;
    QFont zoomed = design;
    // Rounded at the design's size first, as a display scale multiplies the rounded size.
    zoomed.setPixelSize(zoomedPixels(design.pixelSize(), zoom));
    zoomed.setHintingPreference(kScaledHinting);
    return zoomed;
}

QFont font(FontSpec spec, int zoom)
{
    return zoomedFont(designFont(spec, zoom), zoom);
}

} // namespace platform
