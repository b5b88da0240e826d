// A picture control: draws its image at the image's own size from its top-left corner, unscaled.
#pragma once

#include <QImage>
#include <QWidget>

namespace platform {

class Picture : public QWidget {
    Q_OBJECT
public:
    explicit Picture(QWidget* parent = nullptr);

    void setImage(const QImage& image);
    const QImage& image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
};

} // namespace platform
