// The grid moves of the arrow keys, Home and End, and the search behind typed letters.
#include "ui/main/grid_navigator.h"

#include "catalogue/element_record.h"
#include "platform/design/text.h"

#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <array>

namespace {

// What a key reaches: along the start's row or column, the nearest element that way, or the last.
enum class Reach { Nearest, Farthest };

struct KeyMove {
    int key;
    int rows;
    int columns;
    Reach reach;
};

// Rows 8 and 9 (lanthanoids and actinoids) follow row 7 in the grid, so Down goes on into them.
// clang-format off
constexpr std::array<KeyMove, 6> kMoves{{
    {Qt::Key_Up,    -1,  0, Reach::Nearest},
    {Qt::Key_Down,   1,  0, Reach::Nearest},
    {Qt::Key_Left,   0, -1, Reach::Nearest},
    {Qt::Key_Right,  0,  1, Reach::Nearest},
    {Qt::Key_Home,   0, -1, Reach::Farthest},
    {Qt::Key_End,    0,  1, Reach::Farthest},
}};
// clang-format on

const KeyMove* moveFor(int key)
{
    const auto it =
        std::find_if(kMoves.begin(), kMoves.end(), [key](const KeyMove& m) { return m.key == key; });
    return it == kMoves.end() ? nullptr : &*it;
}

// Letters typed further apart than this, by the key events' own times, start a new search. The
// events' times serve rather than a clock of the program's own: they are when the keys were pressed.
constexpr quint64 kTypingPauseMs = 1000;

// Letters with Ctrl, Alt or Meta are shortcuts and menu keys, not typing.
bool isTyping(const QKeyEvent& event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event.text();
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// Case and diacritics do not count in a search: "zel" finds Železo.
QString folded(const QString& text)
{
    QString plain;
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            plain += c;
    }
    return plain.toCaseFolded();
}

} // namespace

GridNavigator::GridNavigator(QObject* parent)
    : QObject(parent)
{
}

void GridNavigator::watch(const ElementRecord& record, QWidget* button)
{
    button->installEventFilter(this);
    m_elements.push_back({&record, button});
    m_searchedSymbols.clear();
    m_searchedNames.clear();
}

bool GridNavigator::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const Element* from = elementOf(watched);
    if (!from)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const Element* to = nullptr;
    if (moveFor(key->key()))
        to = step(*from, key->key());
    else if (isTyping(*key))
        to = typeAhead(key->text(), key->timestamp());
    else
        return false;
    // Taken also where the focus stays: an arrow no longer steps through the Tab order.
    if (to)
        to->button->setFocus(Qt::OtherFocusReason);
    return true;
}

const GridNavigator::Element* GridNavigator::elementOf(const QObject* button) const
{
    const auto it = std::find_if(m_elements.begin(), m_elements.end(),
                                 [button](const Element& e) { return e.button == button; });
    return it == m_elements.end() ? nullptr : &*it;
}

const GridNavigator::Element* GridNavigator::step(const Element& from, int key) const
{
    const KeyMove& move = *moveFor(key);
    const Element* best = nullptr;
    int bestDistance = 0;
    for (const Element& e : m_elements) {
        const int rows = e.record->gridRow - from.record->gridRow;
        const int columns = e.record->gridColumn - from.record->gridColumn;
        // Cells along the key's line, counted from the start in the key's direction; others count 0.
        const int distance =
            move.rows != 0 ? (columns == 0 ? rows * move.rows : 0) : (rows == 0 ? columns * move.columns : 0);
        if (distance <= 0)
            continue;
        const bool better = move.reach == Reach::Nearest ? distance < bestDistance : distance > bestDistance;
        if (!best || better) {
            best = &e;
            bestDistance = distance;
        }
    }
    return best;
}

// The letters typed so far spell a symbol ("n" is N, "na" Na) or, where no symbol is spelt, the start
// of a Czech name, the lowest proton number first ("so" is Sodík). No match leaves the focus where it is.
const GridNavigator::Element* GridNavigator::typeAhead(const QString& letters, quint64 timestamp)
{
    if (m_searchedNames.empty()) {
        for (const Element& e : m_elements) {
            m_searchedSymbols.push_back(folded(platform::toQString(e.record->symbol)));
            m_searchedNames.push_back(folded(platform::toQString(e.record->czechName)));
        }
    }
    // A time before the last one (a clock that wrapped round, another source) also starts afresh.
    if (timestamp < m_lastTyped || timestamp - m_lastTyped > kTypingPauseMs)
        m_typed.clear();
    m_lastTyped = timestamp;
    m_typed += folded(letters);

    const Element* symbolMatch = nullptr;
    const Element* nameMatch = nullptr;
    for (std::size_t i = 0; i < m_elements.size(); ++i) {
        const Element* e = &m_elements[i];
        if (m_searchedSymbols[i] == m_typed)
            symbolMatch = e;
        if (m_searchedNames[i].startsWith(m_typed) &&
            (!nameMatch || e->record->protonNumber < nameMatch->record->protonNumber))
            nameMatch = e;
    }
    return symbolMatch ? symbolMatch : nameMatch;
}
