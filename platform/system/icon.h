// Reads a Windows icon file's first image without Qt's image plugins, which cost a plugin scan at start-up.
#pragma once

#include <QImage>

namespace platform {

// Decodes the first image of an .ico (bitmap images of 1, 4, 8, 24 or 32 bits per pixel, with the
// AND mask as transparency). Returns a null image for anything else.
QImage decodeIcon(const QByteArray& ico);

// The icon built into the program under the given resource path.
QImage loadIcon(const QString& resourcePath);

} // namespace platform
