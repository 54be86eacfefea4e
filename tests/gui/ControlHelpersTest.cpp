// The shared control helpers and the byte/character conversion at the widget boundary.

#include "gui/widgets/ControlHelpers.h"

#include "GuiTestSupport.h"
#include "gui/base/TextConvert.h"

#include <QFontInfo>
#include <QSignalSpy>
#include <QTest>

namespace area::test {
namespace {

// The hyperlink is placed inside a shown parent, so its palette, cursor and font are those it has
// on screen.
TEST(Hyperlink, LooksLikeALinkAndUnderlinesWhileHovered) {
    QWidget dialog;
    HyperlinkLabel* link =
        makeHyperlink(QStringLiteral("Help"), QStringLiteral("helpLink"), &dialog);
    dialog.resize(200, 100);
    link->setGeometry(10, 10, 80, 20);
    dialog.show();

    EXPECT_EQ(dialog.findChild<HyperlinkLabel*>("helpLink"), link);
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0, 0, 0xC0));
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(link->font().underline());

    // A synthetic enter event: the local, window and screen positions are given in that order.
    QEnterEvent enter(QPointF(5, 5), QPointF(15, 15), QPointF(15, 15));
    QApplication::sendEvent(link, &enter);
    EXPECT_TRUE(link->font().underline());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(link, &leave);
    EXPECT_FALSE(link->font().underline());
}

// Only a left-button press and release that both land on the label count as a click.
TEST(Hyperlink, ClickCountsOnlyWhenReleasedOverTheLabel) {
    QWidget dialog;
    HyperlinkLabel* link =
        makeHyperlink(QStringLiteral("Help"), QStringLiteral("helpLink"), &dialog);
    link->setGeometry(10, 10, 80, 20);
    dialog.show();
    QSignalSpy clicks(link, &HyperlinkLabel::clicked);

    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks.count(), 1);

    QTest::mousePress(link, Qt::LeftButton, {}, QPoint(5, 5));
    // The release at x=500 falls outside the label's width of 80, so the count stays at 1.
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(500, 5)); // dragged off the label
    EXPECT_EQ(clicks.count(), 1);

    // A right-button click is ignored as well.
    QTest::mouseClick(link, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks.count(), 1);
}

TEST(Fonts, FixedAndDialogFontsAreEightPoints) {
    QWidget control;
    setFixedFont(&control);
    EXPECT_TRUE(QFontInfo(control.font()).fixedPitch());
    EXPECT_EQ(control.font().pointSize(), 8);
    setDialogFont(&control);
    EXPECT_EQ(control.font().pointSize(), 8);
}

TEST(TextConvert, EveryByteSurvivesTheWayThroughAWidget) {
    std::string all;
    // Builds the 255 bytes from 1 to 255; byte 0 is not in the string.
    for (int byte = 1; byte < 256; ++byte)
        all.push_back(static_cast<char>(byte));
    QString shown = toQString(all);
    EXPECT_EQ(shown.size(), 255);
    // The string starts at byte 1, so byte 0x80 is found at index 0x80 - 1 = 0x7F.
    EXPECT_EQ(shown.at(0x80 - 1), QChar(0x20AC)); // the euro sign of Windows-1252
    // Converting back must give the same 255 bytes, so each byte maps to its own character and
    // back again.
    EXPECT_EQ(toBytes(shown), all);
}

TEST(TextConvert, CharactersOutsideTheCodePageBecomeOneQuestionMark) {
    // The character U+4E2D is not in the code page and turns into a single '?'.
    EXPECT_EQ(toBytes(QStringLiteral("a\u4E2Db")), "a?b");
    // These four UTF-8 bytes decode to one code point, stored as two UTF-16 units, and it still
    // becomes a single '?'.
    EXPECT_EQ(toBytes(QString::fromUtf8("x\xF0\x9F\x98\x80y")), "x?y"); // outside the BMP
}

} // namespace
} // namespace area::test
