// The theme icons rendered at build time: the right size, and pixel art kept sharp. Each source pixel
// becomes a block of output pixels, all of its exact colour (alpha included), so no smoothing has blurred
// it into colours it never had.
#include <QImage>
#include <QImageReader>
#include <QtTest>

class IconTest : public QObject {
    Q_OBJECT

private:
    QImage source;

private slots:
    void initTestCase()
    {
        QImageReader reader(QStringLiteral(LUMIVAR_ICON_SOURCE));
        source = reader.read().convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!source.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(source.size(), QSize(32, 32));
    }

    // The widths of the blocks that successive source pixels become along a row or a column, repeated
    // across the 32 source pixels; worked out by hand for the pixel under each output pixel's centre.
    // At 48 the centre of every second output pixel falls on the border of two source pixels and
    // belongs to the later one, so pairs of source pixels become one and two output pixels.
    void rendering_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QList<int>>("blocks");
        QTest::newRow("32 px") << 32 << QList<int>{1};
        QTest::newRow("48 px") << 48 << QList<int>{1, 2};
        QTest::newRow("64 px") << 64 << QList<int>{2};
        QTest::newRow("128 px") << 128 << QList<int>{4};
    }

    void rendering()
    {
        QFETCH(int, size);
        QFETCH(QList<int>, blocks);
        const QString path = QStringLiteral(LUMIVAR_ICON_DIR "/%1x%1/" LUMIVAR_APP_ID ".png").arg(size);
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("png"));
        const QImage read = reader.read();
        QVERIFY2(!read.isNull(), qPrintable(path + QLatin1String(": ") + reader.errorString()));
        const QImage image = read.convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(size, size));

        // Where the block of each source pixel starts along an edge; the last entry is where they end.
        QList<int> starts{0};
        for (int i = 0; i < source.width(); ++i)
            starts << starts.last() + blocks[i % blocks.size()];
        QCOMPARE(starts.last(), size);

        int mismatches = 0;
        QString first;
        for (int sy = 0; sy < source.height(); ++sy) {
            for (int sx = 0; sx < source.width(); ++sx) {
                for (int y = starts[sy]; y < starts[sy + 1]; ++y) {
                    for (int x = starts[sx]; x < starts[sx + 1]; ++x) {
                        if (image.pixel(x, y) != source.pixel(sx, sy) && mismatches++ == 0)
                            first = QStringLiteral("(%1, %2) is %3, source (%4, %5) is %6")
                                        .arg(x)
                                        .arg(y)
                                        .arg(image.pixel(x, y), 8, 16, QLatin1Char('0'))
                                        .arg(sx)
                                        .arg(sy)
                                        .arg(source.pixel(sx, sy), 8, 16, QLatin1Char('0'));
                    }
                }
            }
        }
        QVERIFY2(mismatches == 0,
                 qPrintable(QStringLiteral("%1 pixels differ; first %2").arg(mismatches).arg(first)));
    }
};

QTEST_GUILESS_MAIN(IconTest)
#include "icon_test.moc"
