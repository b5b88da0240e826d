// The Windows executable as Windows itself reads it: the version record of its Properties dialog and
// the 32 x 32 icon that Explorer shows, taken from the built file with the system's own calls.
#include "platform/system/icon.h"

#include <QImage>
#include <QTest>

#include <windows.h>

namespace {

QString executablePath()
{
    // QStringLiteral needs a string literal, so LUMIVAR_EXECUTABLE must expand to one.
    return QStringLiteral(LUMIVAR_EXECUTABLE);
}

} // namespace

class VersionRecordTest : public QObject {
    Q_OBJECT
    QByteArray m_record;

    QString value(const QString& key) const
    {
        void* data = nullptr;
        UINT length = 0;
        const QString path = QStringLiteral("\\StringFileInfo\\040904B0\\") + key;
        if (!VerQueryValueW(m_record.constData(), reinterpret_cast<LPCWSTR>(path.utf16()), &data, &length) ||
            length == 0)
            return QStringLiteral("<none>");
        // The length counts the terminating null character, so "2.00" comes back as 5 and one is
        // dropped.
        return QString::fromWCharArray(static_cast<const wchar_t*>(data), int(length) - 1);
    }

private slots:
    void initTestCase()
    {
        const std::wstring path = executablePath().toStdWString();
        // A size of 0 means no version resource. The buffer stays in m_record for the whole run,
        // because every pointer VerQueryValueW returns points into it.
        const DWORD size = GetFileVersionInfoSizeW(path.c_str(), nullptr);
        QVERIFY2(size > 0, "the executable has no version record");
        m_record.resize(qsizetype(size));
        QVERIFY(GetFileVersionInfoW(path.c_str(), 0, size, m_record.data()));
    }

    void fixedVersions()
    {
        void* data = nullptr;
        UINT length = 0;
        // The root path "\\" yields the VS_FIXEDFILEINFO block. The signature check below confirms
        // that the pointer really is that block.
        QVERIFY(VerQueryValueW(m_record.constData(), L"\\", &data, &length));
        const auto* info = static_cast<const VS_FIXEDFILEINFO*>(data);
        QCOMPARE(info->dwSignature, DWORD(0xFEEF04BD));
        // The high word holds the major version and the low word the minor, so 0x00020000 reads as
        // 2.0.
        QCOMPARE(info->dwFileVersionMS, DWORD(0x00020000)); // 2.0
        QCOMPARE(info->dwFileVersionLS, DWORD(0x00000000)); // .0.0
        QCOMPARE(info->dwProductVersionMS, DWORD(0x00020000));
        QCOMPARE(info->dwProductVersionLS, DWORD(0x00000000));
        QCOMPARE(info->dwFileType, DWORD(VFT_APP));
    }

    void language()
    {
        void* data = nullptr;
        UINT length = 0;
        QVERIFY(VerQueryValueW(m_record.constData(), L"\\VarFileInfo\\Translation", &data, &length));
        // Translation is an array of WORD pairs (language, code page). Four bytes means exactly
        // one pair.
        QCOMPARE(length, UINT(4));
        const auto* words = static_cast<const WORD*>(data);
        QCOMPARE(words[0], WORD(0x0409)); // US English
        QCOMPARE(words[1], WORD(1200));   // Unicode
    }

    void strings_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        // The string FileVersion is checked separately from the fixed numbers, because Properties
        // shows both.
        QTest::newRow("file version") << "FileVersion"
                                      << "2.00";
        QTest::newRow("product version") << "ProductVersion"
                                         << "2.00";
        QTest::newRow("file description") << "FileDescription"
                                          << "Freeware";
        QTest::newRow("product name") << "ProductName"
                                      << "Lumivar";
        QTest::newRow("company name") << "CompanyName"
                                      << "Krastovic";
        QTest::newRow("original file name") << "OriginalFilename"
                                            << "lumivar.exe";
    }
    void strings()
    {
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QCOMPARE(value(key), expected);
    }

    void iconIsTheWindowIcon()
    {
        const std::wstring path = executablePath().toStdWString();
        // Loading as a data file and image resource maps the file without running its code, yet
        // lets LoadImageW find its icons.
        HMODULE module =
            LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        QVERIFY(module);
        auto icon = static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(1), IMAGE_ICON, 32, 32, 0));
        QVERIFY2(icon, "no icon 1 of 32 x 32 in the executable");
        const QImage shown = QImage::fromHICON(icon).convertToFormat(QImage::Format_ARGB32);
        // QImage::fromHICON has already built its own image, so the handles can be released before
        // the comparison.
        DestroyIcon(icon);
        FreeLibrary(module);

        // Both images are converted to ARGB32, so pixel() returns the same packing on both sides.
        const QImage expected = platform::loadIcon(QStringLiteral(":/lumivar/lumivar.ico"))
                                    .convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown.size(), QSize(32, 32));
        QCOMPARE(expected.size(), QSize(32, 32));
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                // Fully transparent pixels are equal whatever colour they carry.
                if (shown.pixel(x, y) != expected.pixel(x, y) &&
                    (qAlpha(shown.pixel(x, y)) | qAlpha(expected.pixel(x, y))))
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3, the window icon's is %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(shown.pixel(x, y), 8, 16)
                                         .arg(expected.pixel(x, y), 8, 16)));
    }
};

QTEST_MAIN(VersionRecordTest)
#include "version_record_test.moc"
