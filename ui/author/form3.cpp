// The Author window, built from its design; it has no behaviour of its own.
#include "ui/author/form3.h"

#include "platform/design/twips.h"
#include "platform/form/window_kind.h"
#include "platform/look/colours.h"
#include "platform/widgets/picture.h"
#include "resources/author_picture.h"
#include "ui/author/form3_design.h"

#include <QStringList>

namespace {

// The picture's texts as screen readers read them, in the order they are drawn.
QString textAlternative()
{
    QStringList lines;
    for (const char* line : author_picture::kLargeLines)
        lines << QString::fromUtf8(line);
    for (const char* line : author_picture::kSmallLines)
        lines << QString::fromUtf8(line);
    return lines.join(QStringLiteral(", "));
}

} // namespace

Form3::Form3(QWidget* parent)
    : QWidget(parent)
    , m_layout(this, this, form3::kClientWidth, form3::kClientHeight)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Autor"));
    // The background is the button face; the picture covers all of it.
    platform::makeFixedWindow(m_layout, platform::classicPalette().color(QPalette::Button), true);
    auto* image = new platform::Picture(this);
    image->setObjectName(QStringLiteral("Image1"));
    m_layout.place(image, form3::kImage1);
    image->setImage(QImage(QString::fromLatin1(form3::kPicture)));
    image->setAccessibleName(textAlternative());
    // The picture is what a keyboard user reaches in the window; it draws no focus mark.
    image->setFocusPolicy(Qt::StrongFocus);
}
