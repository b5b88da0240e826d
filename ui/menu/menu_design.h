// The main window's menu: one top-level entry and its three commands.
#pragma once

#include <QKeySequence>

#include <array>
#include <string_view>

namespace menu {

struct EntryDesign {
    const char* name;
    std::u16string_view caption; // no access-key marks, so no letter is underlined
    QKeyCombination shortcut;
};

inline constexpr char kTopName[] = "mnuTabulaItem";
inline constexpr char16_t kTopCaption[] = u"Lumivar";

// clang-format off
inline constexpr std::array<EntryDesign, 3> kEntries{{
    {"mnuOprogramuItem", u"O programu",    Qt::CTRL | Qt::Key_O},
    {"mnuAutorItem",     u"Autor",         Qt::CTRL | Qt::Key_A},
    {"mnuKonecItem",     u"Konec        ", Qt::CTRL | Qt::Key_K}, // eight spaces belong to the caption
}};
// clang-format on

} // namespace menu
