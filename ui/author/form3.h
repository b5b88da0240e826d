// The Author window: one fixed picture about the program's author.
#pragma once

#include "platform/form/builder.h"

#include <QWidget>

class Form3 : public QWidget {
    Q_OBJECT
public:
    explicit Form3(QWidget* parent = nullptr);

    // Lays the window out again at the program's current zoom.
    void applyZoom() { m_layout.applyZoom(); }

private:
    platform::FormLayout m_layout;
};
