// A small reader for bitmap-based .ico files.
#include "platform/system/icon.h"

#include <QFile>
#include <QtEndian>

namespace platform {

QImage decodeIcon(const QByteArray& ico)
{
    const auto size = ico.size();
    const auto* data = reinterpret_cast<const uchar*>(ico.constData());
    const auto u16 = [&](qsizetype o) { return qFromLittleEndian<quint16>(data + o); };
    const auto u32 = [&](qsizetype o) { return qFromLittleEndian<quint32>(data + o); };
    // The 22 bytes cover the 6-byte header and the first 16-byte directory entry, whose image
    // offset sits at byte 18. Reserved must be 0, type 1 (icon), and the count at least 1.
    if (size < 22 || u16(0) != 0 || u16(2) != 1 || u16(4) < 1)
        return {};
    const qsizetype offset = u32(18);
    // Only a 40-byte bitmap info header is accepted at the offset, so an image stored as PNG gives
    // a null image.
    if (offset < 0 || offset + 40 > size || u32(offset) != 40)
        return {};
    const int width = int(qint32(u32(offset + 4)));
    const int height = int(qint32(u32(offset + 8))) / 2; // the stored height counts the mask too
    const int bits = u16(offset + 14);
    // The field at offset + 16 is the compression, which must be 0 (uncompressed).
    if (width <= 0 || width > 256 || height <= 0 || height > 256 || u32(offset + 16) != 0)
        return {};
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
        return {};
    quint32 colours = u32(offset + 32);
    // A zero count means a full palette: 16 entries at 4 bits, 256 at 8.
    if (bits <= 8 && colours == 0)
        colours = 1u << bits;
    const qsizetype palette = offset + 40;
    const qsizetype pixels = palette + (bits <= 8 ? qsizetype(colours) * 4 : 0);
    // Rows are padded to 4 bytes. For example, 10 pixels at 4 bits is 40 bits, giving (40 + 31) /
    // 32 = 2 words, or 8 bytes. The 1-bit mask of the same row takes 4 bytes.
    const qsizetype stride = ((qsizetype(width) * bits + 31) / 32) * 4;
    const qsizetype maskStride = ((qsizetype(width) + 31) / 32) * 4;
    const qsizetype mask = pixels + stride * height;
    // The whole pixel and mask area is checked to lie within the data before the loop reads any of
    // it.
    if (mask + maskStride * height > size)
        return {};

    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        const uchar* row = data + pixels + stride * (height - 1 - y); // rows are stored bottom-up
        const uchar* maskRow = data + mask + maskStride * (height - 1 - y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            QRgb colour = 0;
            if (bits <= 8) {
                const int perByte = 8 / bits;
                // Pixels are packed from the most significant bits. At 4 bits, x = 3 lies in byte
                // 1 with shift (2 − 1 − 1) × 4 = 0, the low nibble.
                const int index =
                    (row[x / perByte] >> ((perByte - 1 - x % perByte) * bits)) & ((1 << bits) - 1);
                if (quint32(index) >= colours)
                    return {};
                const uchar* entry = data + palette + index * 4;
                colour = qRgb(entry[2], entry[1], entry[0]);
            } else {
                const uchar* p = row + x * (bits / 8);
                colour = bits == 32 ? qRgba(p[2], p[1], p[0], p[3]) : qRgb(p[2], p[1], p[0]);
            }
            const bool transparent = (maskRow[x / 8] >> (7 - x % 8)) & 1;
            // A set mask bit makes the pixel fully transparent, except at 32 bits, where the
            // pixel's own alpha is kept.
            out[x] = transparent && bits != 32 ? 0 : colour;
        }
    }
    return image;
}

QImage loadIcon(const QString& resourcePath)
{
    QFile file(resourcePath);
    // A file that cannot be opened gives the same null image as a malformed one.
    return file.open(QIODevice::ReadOnly) ? decodeIcon(file.readAll()) : QImage();
}

} // namespace platform
