// Help > "User guide" (F1): the guide with its pictures, from inside the program.

#include "GuiTestSupport.h"
#include "gui/help/UserGuideWindow.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>

namespace area::test {
namespace {

using UserGuide = ShellFixture;

// The names of the pictures the document shows, in order.
QStringList pictureNames(const QTextDocument& document) {
    // Walks every block and fragment of the document; a fragment in an image format is a picture,
    // and its format name is the resource it loads.
    QStringList names;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (const QTextCharFormat format = it.fragment().charFormat(); format.isImageFormat())
                names << format.toImageFormat().name();
    return names;
}

TEST_F(UserGuide, F1OpensTheGuideWithItsPictures) {
    // The main window has to be active for the F1 key to reach it.
    makeWindow();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(action("actionUserGuide")->text(), QStringLiteral("User guide"));

    QTest::keyClick(window.get(), Qt::Key_F1);
    flushEvents();
    // The guide is looked up as a child of the main window, so the count of children at the end
    // shows whether a second one opened.
    auto* guide = window->findChild<UserGuideWindow*>();
    ASSERT_NE(guide, nullptr) << "F1 opened no guide";
    EXPECT_TRUE(guide->isVisible());
    EXPECT_EQ(guide->windowTitle(), QStringLiteral("User guide"));
    // No message box was shown while opening the guide.
    EXPECT_TRUE(interaction.shown.empty());

    QTextBrowser* browser = guide->browser();
    const QString text = browser->document()->toPlainText();
    for (const char* heading :
         {"Getting started", "Resets", "The Explorer", "The power toys", "The map",
          "Building on the map", "The area check", "Worlds", "Open World", "The Areas list",
          "References", "Save All", "Files of other games", "The command line"})
        EXPECT_TRUE(text.contains(QLatin1String(heading))) << heading;
    // The Markdown was rendered, not shown as text.
    EXPECT_FALSE(text.contains(QLatin1String("![")));
    EXPECT_FALSE(text.contains(QLatin1String("## ")));

    const QStringList pictures = pictureNames(*browser->document());
    EXPECT_GE(pictures.size(), 10);
    for (const QString& name : pictures) {
        // The resource comes back either as a ready QImage or as raw bytes; both are turned into
        // an image, which is null when the picture did not load.
        const QVariant data = browser->loadResource(QTextDocument::ImageResource, QUrl(name));
        const QImage image = data.typeId() == QMetaType::QImage
                                 ? data.value<QImage>()
                                 : QImage::fromData(data.toByteArray());
        EXPECT_FALSE(image.isNull())
            << "the guide's picture " << name.toStdString() << " is not built into the program";
    }

    // F1 again brings the same window back instead of opening another one.
    guide->close();
    // The main window is made active again so that the second F1 reaches it.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_F1);
    flushEvents();
    // Still exactly one guide, shown again.
    EXPECT_EQ(window->findChildren<UserGuideWindow*>().size(), 1);
    EXPECT_TRUE(guide->isVisible());
}

} // namespace
} // namespace area::test
