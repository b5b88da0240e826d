// A client area that paints its own background colour.
#pragma once

#include <QColor>
#include <QWidget>

namespace platform {

// Unlike a background set through the palette, the colour is not inherited: the children keep the
// application's palette as it is, and none of them has to resolve and copy a palette of its own
// when it is created.
class Surface : public QWidget {
    Q_OBJECT
public:
    explicit Surface(QWidget* parent = nullptr);

    void setColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colour;
};

} // namespace platform
