// The classic look of the program: its style, with measures that follow the zoom, palette and
// default dialog font.
#include "platform/look/style.h"

#include "platform/design/zoom.h"
#include "platform/look/colours.h"
#include "platform/look/fonts.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

#include <algorithm>

namespace platform {

namespace {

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

} // namespace

void applyClassicLook()
{
    QApplication::setStyle(new ClassicStyle); // the application takes ownership
    QApplication::setPalette(classicPalette());
    QApplication::setFont(font(kDefaultFont));
}

void applyZoomToLook()
{
    QApplication::setFont(font(kDefaultFont, zoomPercent()));
    // The style's measures have changed with the zoom: every widget is told, as when the style is
    // replaced, so that none keeps a size it measured before.
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        QEvent changed(QEvent::StyleChange);
        QCoreApplication::sendEvent(widget, &changed);
    }
}

} // namespace platform
