// The About window: a fixed paragraph about the program and the author's name.
#pragma once

#include "platform/form/builder.h"

#include <QWidget>

class Form2 : public QWidget {
    Q_OBJECT
public:
    explicit Form2(QWidget* parent = nullptr);

    // Lays the window out again at the program's current zoom.
    void applyZoom() { m_layout.applyZoom(); }

private:
    platform::FormLayout m_layout;
};
