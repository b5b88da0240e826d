// A filled square with an optional outline: a passive control that takes no input.
#pragma once

#include <QColor>
#include <QWidget>

namespace platform {

class Square : public QWidget {
    Q_OBJECT
public:
    explicit Square(QWidget* parent = nullptr);

    void setFill(const QColor& fill);
    void setOutline(const QColor& outline);
    QColor fill() const { return m_fill; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_fill;
    QColor m_outline;
};

} // namespace platform
