// The check that a control's font is the design's: same face, size and weight on this system.
#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

// The design names Arial and Times New Roman. A control must draw in the face that the design's font
// resolves to on this system, and where that family is installed it must ask for it by name.
inline void verifyDesignFont(const QFont& font, const QString& family, int pixelSize, int weight)
{
    QFont designed(family);
    designed.setPixelSize(pixelSize);
    designed.setWeight(QFont::Weight(weight));
    QCOMPARE(QFontInfo(font).family(), QFontInfo(designed).family());
    if (QFontDatabase::families().contains(family))
        QCOMPARE(font.family(), family);
    QCOMPARE(font.pixelSize(), pixelSize);
    QCOMPARE(int(font.weight()), weight);
}

// The check above, ending the calling test function too when it failed: a QCOMPARE in a helper
// returns from the helper only.
#define VERIFY_DESIGN_FONT(font, family, pixelSize, weight)                                                  \
    do {                                                                                                     \
        verifyDesignFont(font, family, pixelSize, weight);                                                   \
        if (QTest::currentTestFailed())                                                                      \
            return;                                                                                          \
    } while (false)
