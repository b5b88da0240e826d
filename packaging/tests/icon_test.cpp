// The theme icons rendered at build time: the right size, and every pixel (alpha included) a copy of
// the source pixel under its centre, so no smoothing has blurred the pixel art.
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

    void rendering_data()
    {
        QTest::addColumn<int>("size");
        for (const int size : {32, 48, 64, 128})
            QTest::addRow("%d px", size) << size;
    }

    void rendering()
    {
        QFETCH(int, size);
        const QString path = QStringLiteral(LUMIVAR_ICON_DIR "/%1x%1/" LUMIVAR_APP_ID ".png").arg(size);
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("png"));
        const QImage read = reader.read();
        QVERIFY2(!read.isNull(), qPrintable(path + QLatin1String(": ") + reader.errorString()));
        const QImage image = read.convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(size, size));

        int mismatches = 0;
        QString first;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const int sx = (2 * x + 1) * source.width() / (2 * size);
                const int sy = (2 * y + 1) * source.height() / (2 * size);
                if (image.pixel(x, y) != source.pixel(sx, sy) && mismatches++ == 0)
                    first = QStringLiteral("(%1, %2) is %3, source (%4, %5) is %6")
                                .arg(x).arg(y).arg(image.pixel(x, y), 8, 16, QLatin1Char('0'))
                                .arg(sx).arg(sy).arg(source.pixel(sx, sy), 8, 16, QLatin1Char('0'));
            }
        }
        QVERIFY2(mismatches == 0, qPrintable(QStringLiteral("%1 pixels differ; first %2").arg(mismatches).arg(first)));
    }
};

QTEST_GUILESS_MAIN(IconTest)
#include "icon_test.moc"
