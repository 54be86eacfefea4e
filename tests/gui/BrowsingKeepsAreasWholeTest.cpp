// Looking through every room, mobile and object of an area stores each form on the way (the panels
// store on every selection change); none of that may change what a save writes.

#include "../RealAreasFolder.h"
#include "GuiTestSupport.h"
#include "ListViewTesting.h"
#include "core/format/AreaWriter.h"

#include <QListView>
#include <filesystem>

using namespace area;
using namespace area::test;

namespace {

class BrowsingKeepsAreasWhole : public ShellFixture {
  protected:
    void browse(PanelKind kind, const char* listName) {
        window->showPanel(kind);
        flushEvents();
        auto* list = window->findChild<QListView*>(QString::fromLatin1(listName));
        ASSERT_NE(list, nullptr) << listName;
        for (int row = 0; row < rowCount(list); ++row)
            pickRow(list, row);
    }
};

std::vector<QString> areasToBrowse(const QString& sample) {
    std::vector<QString> files{sample};
    const auto folder = area::testing::realAreasFolder();
    if (!folder.empty())
        for (const char* name :
             {"rom24/haon.are", "merc21/midgaard.are", "smaug-variant/tulgard.are"})
            if (std::filesystem::exists(folder / name))
                files.push_back(QString::fromStdString((folder / name).string()));
    return files;
}

} // namespace

TEST_F(BrowsingKeepsAreasWhole, EveryRoomMobileAndObjectShownAndStoredSavesTheSameText) {
    interaction.standingChoice = 1; // other games' files are read as they are
    makeWindow();
    for (const QString& file : areasToBrowse(sampleArea())) {
        SCOPED_TRACE(file.toStdString());
        ASSERT_TRUE(window->openArea(file));
        flushEvents();
        AreaModel opened = session.model;
        const std::string before = writeArea(opened, LineEnds::Dos);

        browse(PanelKind::Rooms, "roomList");
        browse(PanelKind::Mobiles, "mobileList");
        browse(PanelKind::Objects, "objectList");
        window->showPanel(PanelKind::Rooms); // stores the last object
        flushEvents();

        AreaModel browsed = session.model;
        EXPECT_EQ(writeArea(browsed, LineEnds::Dos), before);
    }
}
