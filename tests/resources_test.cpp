// The pictures built into the program: the Author bitmap with its exact layout, and the window icon.
#include "platform/system/icon.h"

#include <QFile>
#include <QImage>
#include <QTest>
#include <QtEndian>

class ResourcesTest : public QObject {
    Q_OBJECT
    QByteArray m_bytes;

    // Read a little-endian value of four or two bytes at a byte offset into the loaded bitmap.
    quint32 u32(int offset) const { return qFromLittleEndian<quint32>(m_bytes.constData() + offset); }
    quint16 u16(int offset) const { return qFromLittleEndian<quint16>(m_bytes.constData() + offset); }

private slots:
    void initTestCase()
    {
        QFile file(QStringLiteral(":/lumivar/author.bmp"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Every test reads these bytes, and a failure here stops the remaining tests.
        m_bytes = file.readAll();
    }

    void headers_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("size");
        QTest::addColumn<qint64>("value");
        QTest::newRow("signature") << 0 << 2 << qint64(0x4D42);
        QTest::newRow("file size") << 2 << 4 << qint64(295926);
        QTest::newRow("reserved 1") << 6 << 2 << qint64(0);
        QTest::newRow("reserved 2") << 8 << 2 << qint64(0);
        QTest::newRow("pixel offset") << 10 << 4 << qint64(54);
        QTest::newRow("info header size") << 14 << 4 << qint64(40);
        QTest::newRow("width") << 18 << 4 << qint64(490);
        QTest::newRow("height, bottom-up") << 22 << 4 << qint64(201);
        QTest::newRow("planes") << 26 << 2 << qint64(1);
        QTest::newRow("bits per pixel") << 28 << 2 << qint64(24);
        QTest::newRow("no compression") << 30 << 4 << qint64(0);
        // The pixel data size follows from the layout: 490 pixels of three bytes make 1470, padded
        // to a multiple of four that is 1472 per row, and 201 rows make 295872; with the 54 header
        // bytes, that is the file size 295926.
        QTest::newRow("image size") << 34 << 4 << qint64(295872);
        QTest::newRow("x pixels per metre") << 38 << 4 << qint64(3780);
        QTest::newRow("y pixels per metre") << 42 << 4 << qint64(3780);
        QTest::newRow("colours used") << 46 << 4 << qint64(0);
        QTest::newRow("colours important") << 50 << 4 << qint64(0);
    }
    void headers()
    {
        QFETCH(int, offset);
        QFETCH(int, size);
        QFETCH(qint64, value);
        // The size is checked first so that every field offset lies inside the data.
        QCOMPARE(m_bytes.size(), 295926);
        // Two-byte fields are read with u16 and all others with u32.
        QCOMPARE(qint64(size == 2 ? u16(offset) : u32(offset)), value);
    }

    void rowsArePaddedAndBottomUp()
    {
        const QImage image = QImage::fromData(m_bytes, "BMP");
        QCOMPARE(image.size(), QSize(490, 201));
        for (int row = 0; row < 201; ++row) {
            // Each stored row starts 1472 bytes after the previous one, counting from the pixel
            // offset 54; its last two bytes are padding and must be zero.
            const int start = 54 + row * 1472;
            QCOMPARE(m_bytes.at(start + 1470), '\0');
            QCOMPARE(m_bytes.at(start + 1471), '\0');
        }
        // The first stored row is the picture's bottom row; pixels are blue, green, red.
        const QColor bottomLeft = image.pixelColor(0, 200);
        // Byte 54 is the first stored pixel, which matches the decoded image's bottom-left pixel
        // at y 200 only if the rows are stored bottom-up.
        QCOMPARE(quint8(m_bytes.at(54)), quint8(bottomLeft.blue()));
        QCOMPARE(quint8(m_bytes.at(55)), quint8(bottomLeft.green()));
        QCOMPARE(quint8(m_bytes.at(56)), quint8(bottomLeft.red()));
        // Mostly the green field.
        int green = 0;
        for (int y = 0; y < 201; ++y)
            for (int x = 0; x < 490; ++x)
                green += image.pixel(x, y) == qRgb(0x00, 0x92, 0x40);
        // More than half of the 98490 pixels, that is at least 49246, must have exactly this
        // colour.
        QVERIFY(green > 490 * 201 / 2);
    }

    void iconIs32x32With16OpaqueColours()
    {
        QFile file(QStringLiteral(":/lumivar/lumivar.ico"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray ico = file.readAll();
        const auto at16 = [&](int o) { return qFromLittleEndian<quint16>(ico.constData() + o); };
        const auto at32 = [&](int o) { return qFromLittleEndian<quint32>(ico.constData() + o); };
        QCOMPARE(at16(2), quint16(1)); // an icon
        QCOMPARE(at16(4), quint16(1)); // one image
        // Offsets 6, 7 and 8 are the first directory entry's width, height and colour count, right
        // after the six-byte file header.
        QCOMPARE(quint8(ico.at(6)), quint8(32));
        QCOMPARE(quint8(ico.at(7)), quint8(32));
        QCOMPARE(quint8(ico.at(8)), quint8(16)); // colours
        // Bytes 18 to 21 of the directory entry give where the image's own data starts; its bitmap
        // header keeps the bits per pixel 14 bytes in.
        const int image = int(at32(18));
        QCOMPARE(at16(image + 14), quint16(4)); // bits per pixel
        // The AND mask, after the header, the palette and the 4-bit pixels, is all zero: fully opaque.
        const QByteArray mask = ico.mid(image + 40 + 16 * 4 + 32 * 16, 32 * 4);
        // The mask starts after 40 header bytes, 16 four-byte palette entries and 32 rows of 16
        // bytes of 4-bit pixels, that is 616 bytes in; its 32 rows take 4 bytes each.
        QCOMPARE(mask, QByteArray(32 * 4, '\0'));
        const QImage picture = QImage::fromData(ico, "ICO");
        QCOMPARE(picture.size(), QSize(32, 32));
        QVERIFY(picture.pixelColor(0, 0) == QColor(Qt::white));
        QVERIFY(picture.allGray() == false); // the purple ball
    }

    // The program reads its icon with its own decoder; it must agree with Qt's reader pixel for pixel
    // and refuse damaged files instead of reading past their end.
    void iconDecoder_data()
    {
        QFile file(QStringLiteral(":/lumivar/lumivar.ico"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray ico = file.readAll();
        // This is the same image data offset as above; each patched copy changes one little-endian
        // 32-bit value and leaves the original bytes alone.
        const int image = int(qFromLittleEndian<quint32>(ico.constData() + 18));
        const auto patched = [&](int offset, quint32 value) {
            QByteArray copy = ico;
            qToLittleEndian(value, copy.data() + offset);
            return copy;
        };
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("decodes");
        QTest::newRow("the program's icon") << ico << true;
        QTest::newRow("empty") << QByteArray() << false;
        // 22 bytes are the six-byte header and one 16-byte directory entry, with no image data
        // after them.
        QTest::newRow("header only") << ico.left(22) << false;
        QTest::newRow("pixels cut short") << ico.left(ico.size() - 10) << false;
        QTest::newRow("not an icon") << patched(2, 2) << false;
        QTest::newRow("image offset past the end") << patched(18, quint32(ico.size())) << false;
        // Offset 16 into the image's bitmap header is its compression field and offset 32 its
        // count of palette colours; two colours cannot cover 4-bit indexes.
        QTest::newRow("compressed image") << patched(image + 16, 1) << false;
        QTest::newRow("palette smaller than the indexes") << patched(image + 32, 2) << false;
    }
    void iconDecoder()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, decodes);
        const QImage decoded = platform::decodeIcon(bytes);
        // Only whether an image came out is compared here; a refused file must give a null image.
        QCOMPARE(!decoded.isNull(), decodes);
        if (decodes)
            QCOMPARE(decoded, QImage::fromData(bytes, "ICO").convertToFormat(QImage::Format_ARGB32));
    }
};

QTEST_GUILESS_MAIN(ResourcesTest)
#include "resources_test.moc"
