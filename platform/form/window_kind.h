// The one kind of window the program has: fixed size, a title bar with the close box only.
#pragma once

#include <QColor>

class QWidget;

namespace platform {

class FormLayout;

// Gives the layout's top-level window its frame flags, and fixes its client widget's size and
// background (a Surface paints it; any other widget gets it through its palette).
// A tool window is a utility window of its owner, closed by Escape; the main window keeps a task-bar
// entry.
void makeFixedWindow(const FormLayout& layout, const QColor& background, bool tool);

// Fixes the client's size, and the window's with it, at the current zoom.
void fixClientSize(QWidget* window, QWidget* client, int clientWidthTwips, int clientHeightTwips);

} // namespace platform
