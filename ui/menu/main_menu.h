// Builds the main window's menu bar and binds its commands to their handlers.
#pragma once

#include <functional>

class QMenuBar;

struct MenuHandlers {
    std::function<void()> mnuOprogramuItem_Click;
    std::function<void()> mnuAutorItem_Click;
    std::function<void()> mnuKonecItem_Click;
};

void buildMainMenu(QMenuBar* bar, MenuHandlers handlers);
