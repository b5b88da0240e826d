// Tests that listen as a screen reader does.
#pragma once

#include <QWidget>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

// Asks the window for its accessibility root as a screen reader does, which switches on the platform's
// accessibility layer where there is one: Windows' UI Automation. The offscreen platform has none.
inline void askAsAScreenReader(QWidget* window)
{
#ifdef Q_OS_WIN
    constexpr LPARAM kUiaRootObjectId = -25;
    SendMessageW(reinterpret_cast<HWND>(window->winId()), WM_GETOBJECT, 0, kUiaRootObjectId);
#else
    Q_UNUSED(window);
#endif
}
