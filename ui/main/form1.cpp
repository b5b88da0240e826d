// Building the main window from its design, and element selection.
#include "ui/main/form1.h"

#include "catalogue/element_catalogue.h"
#include "platform/a11y/announcement.h"
#include "platform/design/text.h"
#include "platform/design/zoom.h"
#include "platform/form/window_kind.h"
#include "platform/system/icon.h"
#include "platform/widgets/face_button.h"
#include "platform/widgets/surface.h"
#include "platform/widgets/text_label.h"
#include "ui/main/form1_design.h"
#include "ui/main/grid_navigator.h"

#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>

#include <algorithm>
#include <charconv>
#include <string>

namespace {

using platform::toQString;

const form1::CategoryDesign& categoryDesign(ElementCategory category)
{
    return *std::find_if(form1::kCategories.begin(), form1::kCategories.end(),
                         [category](const form1::CategoryDesign& c) { return c.category == category; });
}

QString fieldText(const ElementRecord& r, form1::Field field)
{
    using F = form1::Field;
    switch (field) {
    case F::Description:
        return toQString(r.description);
    case F::CzechName:
        return toQString(r.czechName);
    case F::LatinName:
        return toQString(r.latinName);
    case F::Symbol:
        return toQString(r.symbol);
    case F::ProtonNumber:
        return QString::number(r.protonNumber);
    case F::Oxidation:
        return toQString(r.oxidationNumbers);
    case F::Melting:
        return toQString(r.meltingPoint);
    case F::Boiling:
        return toQString(r.boilingPoint);
    case F::Year:
        return toQString(r.discoveryYear);
    }
    return {};
}

} // namespace

Form1::Form1(QWidget* parent)
    : QMainWindow(parent)
    , m_client(new platform::Surface(this))
    , m_layout(this, m_client, form1::kClientWidth, form1::kClientHeight)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(toQString(form1::kCaption));
    setWindowIcon(QIcon(QPixmap::fromImage(platform::loadIcon(QStringLiteral(":/lumivar/lumivar.ico")))));
    m_client->setObjectName(QStringLiteral("Form1Client"));
    setCentralWidget(m_client);
    platform::makeFixedWindow(m_layout, QColor::fromRgb(form1::kBackground), false);
    m_layout.keepFont(m_client, platform::kDefaultFont);

    buildElementButtons();
    m_layout.buildLabels(form1::kLabels);
    m_layout.buildSquares(form1::kSquares);

    for (std::size_t i = 0; i < form1::kSelectionTargets.size(); ++i) {
        const form1::Target& t = form1::kSelectionTargets[i];
        m_targets[i] = &m_layout.label(t.label);
        m_layout.label(t.caption).setBuddy(m_targets[i]);
    }
}

void Form1::buildElementButtons()
{
    // Created in focus order, which follows the number in the button's name, not the table.
    // Each name's number is read once, not at every comparison of the sort.
    std::vector<std::pair<int, const ElementRecord*>> numbered;
    for (const ElementRecord& r : ElementCatalogue::records()) {
        int number = 0;
        const std::string_view digits = r.buttonName.substr(7);
        std::from_chars(digits.data(), digits.data() + digits.size(), number);
        numbered.emplace_back(number, &r);
    }
    std::sort(numbered.begin(), numbered.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });

    // Arrows and typed letters move the focus among the buttons.
    auto* navigator = new GridNavigator(m_client);
    m_buttons.assign(ElementCatalogue::records().size() + 1, nullptr);
    for (const auto& [number, r] : numbered) {
        auto* button = new platform::FaceButton(m_client);
        const QString name = QString::fromLatin1(r->buttonName.data(), r->buttonName.size());
        const form1::CategoryDesign& category = categoryDesign(r->category);
        button->setObjectName(name);
        button->setText(toQString(r->symbol));
        // The symbols of three letters take the smaller font.
        m_layout.place(button, form1::buttonRect(r->gridRow, r->gridColumn),
                       r->symbol.size() == 3 ? form1::kArialBoldSmall : form1::kArialBold);
        button->setFaceColour(QColor::fromRgb(category.colour));
        button->setAccessibleName(toQString(r->czechName) + QStringLiteral(", ") + toQString(r->symbol));
        button->setAccessibleDescription(toQString(category.spokenName));
        platform::bindClick(button,
                            [this, name = std::string(r->buttonName)] { return CommandN_Click(name); });
        navigator->watch(*r, button);
        m_buttons.at(std::size_t(r->protonNumber)) = button;
    }
}

void Form1::applyZoom()
{
    m_layout.applyZoom();
    // The menu bar and its drop-down, made by the shell after the window, are drawn in the dialog font.
    const QFont dialogFont = platform::font(platform::kDefaultFont, platform::zoomPercent());
    menuBar()->setFont(dialogFont);
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        menu->setFont(dialogFont);
}

platform::Status Form1::CommandN_Click(std::string_view buttonName)
{
    const ElementRecord* record = ElementCatalogue::findByButton(buttonName);
    if (!record)
        return platform::RuntimeError{5, QString::fromLatin1(buttonName.data(), buttonName.size()),
                                      QStringLiteral("Prvek nebyl nalezen.")};
    for (std::size_t i = 0; i < m_targets.size(); ++i) {
        if (auto failure =
                platform::setLabelText(*m_targets[i], fieldText(*record, form1::kSelectionTargets[i].field)))
            return failure;
    }
    tellScreenReaders(*record);
    return std::nullopt;
}

void Form1::tellScreenReaders(const ElementRecord& shown)
{
    // The shown element's button says so, for a screen reader's "where am I"; the one shown before
    // goes back to its category alone.
    const auto describe = [this](const ElementRecord& r, bool isShown) {
        if (QWidget* button = m_buttons.at(std::size_t(r.protonNumber))) {
            const QString category = toQString(categoryDesign(r.category).spokenName);
            const QString description =
                isShown ? category + QStringLiteral(". ") + QString::fromUtf8(form1::kSpokenShown) : category;
            // Qt tells the bridges of every write, also of the same text again.
            if (button->accessibleDescription() != description)
                button->setAccessibleDescription(description);
        }
    };
    if (m_shown && m_shown != &shown)
        describe(*m_shown, false);
    describe(shown, true);
    m_shown = &shown;
    platform::announce(this, spokenSelection());
}

QString Form1::spokenSelection() const
{
    using F = form1::Field;
    const auto textOf = [this](F field) {
        for (std::size_t i = 0; i < m_targets.size(); ++i)
            if (form1::kSelectionTargets[i].field == field)
                return m_targets[i]->text().trimmed();
        return QString();
    };
    const auto isEmpty = [](const QString& text) { return text.isEmpty() || text == QLatin1String("-"); };

    // The name and symbol, then each value with its caption in the panel's order, then the description.
    QStringList parts{textOf(F::CzechName) + QStringLiteral(", ") + textOf(F::Symbol)};
    for (const form1::Target& t : form1::kSelectionTargets) {
        if (*t.spoken == '\0')
            continue;
        const QString value = textOf(t.field);
        parts << QString::fromUtf8(t.spoken) + QLatin1Char(' ') +
                     (isEmpty(value) ? QString::fromUtf8(form1::kSpokenNoValue) : value);
    }
    const QString description = textOf(F::Description);
    return parts.join(QStringLiteral("; ")) + QStringLiteral(". ") +
           (isEmpty(description) ? QString::fromUtf8(form1::kSpokenNoDescription) : description);
}
