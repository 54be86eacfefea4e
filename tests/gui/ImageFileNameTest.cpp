// Where the map's "Save image" writes for the name the dialog gave.

#include "gui/map/ImageFileName.h"

#include "GuiTestSupport.h"

#include <QDir>

namespace area::test {
namespace {

TEST(ImageFileName, APictureGoesToAPngFileAndNeverOverAnArea) {
    QTemporaryDir folder;
    // The file is named village.png but its contents start with an #AREA header, so imageFileFor
    // has to look inside it and refuse it even though the suffix is right.
    const QString area = folder.filePath(QStringLiteral("village.png"));
    {
        QFile file(area);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\r\n#AREA {1 50} Tester  Village~\r\n#$\r\n");
    }
    // dir ends in a slash so each case can append a bare file name to it.
    const QString dir = folder.path() + QLatin1Char('/');
    const struct {
        QString chosen;
        QString path; // empty: refused
        bool added;
    } cases[] = {
        {dir + "map.png", dir + "map.png", false},
        {dir + "map.PNG", dir + "map.PNG", false},
        {dir + "map", dir + "map.png", true},
        {dir + "map.", dir + "map.png", true},
        {dir + "village.are", {}, false},
        {dir + "map.jpg", {}, false},
        {dir + "map.png.are", {}, false},
        {area, {}, false}, // a .png name, but an area inside
        {dir + "village", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        const ImageFileChoice choice = imageFileFor(c.chosen);
        EXPECT_EQ(choice.path, c.path);
        // Exactly one of path and refusal is filled: a path comes with no refusal text, and an
        // empty path comes with one.
        EXPECT_EQ(choice.refusal.isEmpty(), !c.path.isEmpty()) << choice.refusal.toStdString();
        if (!c.path.isEmpty())
            EXPECT_EQ(choice.suffixAdded, c.added);
        else
            EXPECT_TRUE(choice.refusal.startsWith(QStringLiteral("The image was not saved: ")));
    }
    // Beyond the shared prefix, the two kinds of refusal give different reasons: a wrong suffix
    // mentions ".png", while an area inside mentions "holds an area".
    EXPECT_TRUE(
        imageFileFor(dir + "village.are").refusal.contains(QStringLiteral("ending in .png")));
    EXPECT_TRUE(imageFileFor(area).refusal.contains(QStringLiteral("holds an area")));
}

TEST(ImageFileName, TheDialogOpensBesideTheArea) {
    // Only the final ".are" becomes ".png", so "old.village.are" keeps its inner dot. A relative
    // name is resolved against the current directory, and an empty area path gives an empty start
    // path.
    EXPECT_EQ(imageStartPath(QStringLiteral("/areas/village.are")),
              QStringLiteral("/areas/village.png"));
    EXPECT_EQ(imageStartPath(QStringLiteral("/areas/old.village.are")),
              QStringLiteral("/areas/old.village.png"));
    EXPECT_EQ(imageStartPath(QStringLiteral("here.are")),
              QDir::current().absoluteFilePath(QStringLiteral("here.png")));
    EXPECT_EQ(imageStartPath({}), QString());
}

} // namespace
} // namespace area::test
