// One open area's file beside its document: opening, New and saving, and two areas open at
// once without touching each other.

#include "gui/base/AreaFile.h"

#include "GuiTestSupport.h"
#include "core/RecentFiles.h"
#include "core/format/AreaWriter.h"
#include "gui/base/Document.h"

#include <QDir>
#include <QSignalSpy>

namespace area::test {
namespace {

// A session with its document and file: what one open area is made of.
struct OpenArea {
    // The three members are built in the order they are declared, so the session exists before the
    // document that takes it, and the document before the file that takes it; reordering the
    // fields would hand each a member not yet built.
    explicit OpenArea(SettingsStore& settings, Interaction& interaction)
        : session(settings), document(session), file(document, interaction) {}
    Session session;
    Document document;
    AreaFile file;
};

// Each test gets its own temporary folder for area files, its own settings and an interaction that
// records messages and plays back queued answers and save names.
class AreaFileTest : public ::testing::Test {
  protected:
    QTemporaryDir files;
    TemporarySettings settings;
    RecordingInteraction interaction;

    // An area of the given rooms, written with `lineEnds`.
    QString areaFile(const QString& name, std::vector<const char*> vnums, LineEnds lineEnds) {
        // Rooms are stored in the order given, so a caller can pass them unsorted, as {"3002",
        // "3001"} below, to show that opening sorts them.
        AreaModel model;
        for (const char* vnum : vnums) {
            Room room;
            room.vnum = vnum;
            room.name = std::string("Room ") + vnum;
            room.sector = "1";
            model.rooms.push_back(room);
        }
        const std::string bytes = writeArea(model, lineEnds);
        QString full = files.filePath(name);
        QFile out(full);
        // EXPECT rather than ASSERT, because a gtest ASSERT can only be used in a function
        // returning void.
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        // The QFile closes when `out` leaves scope, so the bytes are on disk before the caller
        // opens the file.
        out.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return full;
    }

    static void rename(Document& document, const char* name) {
        // The edit marks room 0 of the rooms part as touched before changing its name, which is
        // what leaves the document modified and undoable.
        document.edit(QStringLiteral("Rename"), [&](EditRecorder& recorder) {
            recorder.touchRecord(ModelPart::Rooms, 0);
            recorder.model().rooms[0].name = name;
        });
    }
};

TEST_F(AreaFileTest, OpeningInstallsTheAreaOnceAndAFailedOpenKeepsIt) {
    OpenArea open(settings.store, interaction);
    QSignalSpy replaced(&open.document, &Document::areaReplaced);
    const QString file = areaFile(QStringLiteral("unix.are"), {"3002", "3001"}, LineEnds::Unix);

    // A good open replaces the area once: one areaReplaced signal, the path kept, the line ends
    // detected and the document unmodified.
    ASSERT_TRUE(open.file.open(file));
    EXPECT_EQ(replaced.count(), 1);
    EXPECT_EQ(open.file.path(), file);
    EXPECT_EQ(open.file.lineEnds(), LineEnds::Unix);
    ASSERT_EQ(open.session.model.rooms.size(), 2u);
    EXPECT_EQ(open.session.model.rooms[0].vnum, "3001"); // sorted, first room selected
    EXPECT_EQ(open.session.model.currentRoom, 0);
    EXPECT_FALSE(open.document.isModified());

    rename(open.document, "Renamed");
    // A failed open changes nothing: no second areaReplaced signal, the old path, the unsaved
    // rename and the modified flag all stay, and only a message is shown.
    EXPECT_FALSE(open.file.open(files.filePath(QStringLiteral("missing.are"))));
    EXPECT_EQ(replaced.count(), 1);
    EXPECT_EQ(open.file.path(), file);
    EXPECT_EQ(open.session.model.rooms[0].name, "Renamed");
    EXPECT_TRUE(open.document.isModified());
    EXPECT_TRUE(interaction.lastMessage().text.startsWith(QStringLiteral("Could not open")));

    // New replaces the area again and leaves no path, no modification and no undo history.
    open.file.startNew();
    EXPECT_EQ(replaced.count(), 2);
    EXPECT_TRUE(open.file.path().isEmpty());
    EXPECT_FALSE(open.document.isModified());
    EXPECT_FALSE(open.document.canUndo());
}

// Both areas share one settings store and one interaction, but each has its own session, document
// and file.
TEST_F(AreaFileTest, TwoAreasOpenAtOnceKeepTheirOwnFileHistoryAndLineEnds) {
    OpenArea first(settings.store, interaction);
    OpenArea second(settings.store, interaction);
    const QString unixFile = areaFile(QStringLiteral("first.are"), {"3001"}, LineEnds::Unix);
    const QString dosFile = areaFile(QStringLiteral("second.are"), {"4001"}, LineEnds::Dos);
    ASSERT_TRUE(first.file.open(unixFile));
    ASSERT_TRUE(second.file.open(dosFile));

    rename(first.document, "Changed");
    EXPECT_TRUE(first.document.isModified());
    EXPECT_FALSE(second.document.isModified());
    EXPECT_FALSE(second.document.canUndo());
    EXPECT_EQ(second.session.model.rooms[0].name, "Room 4001");

    QSignalSpy saved(&first.file, &AreaFile::saved);
    QSignalSpy stored(&first.file, &AreaFile::storeRequested);
    // One save emits saved and storeRequested once each and clears the modified flag of that
    // document only.
    ASSERT_TRUE(first.file.save());
    EXPECT_EQ(saved.count(), 1);
    EXPECT_EQ(stored.count(), 1);
    EXPECT_FALSE(first.document.isModified());
    QFile written(unixFile);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    EXPECT_TRUE(bytes.contains("Changed~\n"));
    // The first file was written with Unix line ends, so a save that kept them has no carriage
    // return.
    EXPECT_FALSE(bytes.contains('\r')); // the line ends the file was read in
    EXPECT_EQ(second.file.path(), dosFile);
    EXPECT_EQ(second.file.lineEnds(), LineEnds::Dos);
}

} // namespace
} // namespace area::test

namespace area::test {
namespace {

// What a save stopped by a kill left beside the file: the next open removes the temporary
// file and says so, and offers the copy of the old content back; Yes puts it back, No
// deletes it.
TEST_F(AreaFileTest, OpenAfterAStoppedSaveOffersTheOldContentBack) {
    // Each pass writes the three files afresh, because the pass before removed the copy and the
    // temporary file; clear() drops the previous pass's messages.
    for (const auto answer : {Interaction::Answer::Yes, Interaction::Answer::No}) {
        SCOPED_TRACE(answer == Interaction::Answer::Yes ? "Yes" : "No");
        // Three files: a copy of the old content with 3 rooms, the area itself cut to 1 room, and
        // a leftover temporary file with 1 room.
        const QString whole = areaFile(QStringLiteral("town.are.restore-abc123"),
                                       {"3001", "3002", "3003"}, LineEnds::Dos);
        const QString cut = areaFile(QStringLiteral("town.are"), {"3001"}, LineEnds::Dos);
        const QString temporary =
            areaFile(QStringLiteral("town.are.saving-def456"), {"9000"}, LineEnds::Dos);
        interaction.clear();
        interaction.answers = {answer};
        OpenArea open(settings.store, interaction);
        ASSERT_TRUE(open.file.open(cut));

        const auto removed = interaction.messages();
        ASSERT_EQ(removed.size(), 1u);
        EXPECT_TRUE(removed[0].text.contains(QStringLiteral("was stopped before it ended")));
        EXPECT_TRUE(removed[0].text.contains(shownPath(temporary)))
            << removed[0].text.toStdString();
        EXPECT_FALSE(QFile::exists(temporary));
        const auto asked = interaction.ofKind(RecordingInteraction::Kind::Question);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_TRUE(asked[0].text.contains(shownPath(whole))) << asked[0].text.toStdString();
        EXPECT_TRUE(asked[0].text.contains(QStringLiteral("may be cut short")));
        EXPECT_FALSE(QFile::exists(whole)) << "restored or deleted, the copy goes";
        // Yes restores the 3-room copy over the cut file; No keeps the 1-room file.
        EXPECT_EQ(open.session.model.rooms.size(), answer == Interaction::Answer::Yes ? 3u : 1u);
    }
}

// A path given relative to the folder the program started in is remembered whole.
TEST_F(AreaFileTest, RecentFilesRememberTheWholePath) {
    areaFile(QStringLiteral("here.are"), {"3001"}, LineEnds::Dos);
    const QString before = QDir::currentPath();
    // The current folder is changed so the relative name resolves inside the temporary folder; it
    // is put back before the ASSERT, so a failed open does not leave the process in that folder.
    ASSERT_TRUE(QDir::setCurrent(files.path()));
    OpenArea open(settings.store, interaction);
    const bool opened = open.file.open(QStringLiteral("here.are"));
    const QString whole = QDir::current().absoluteFilePath(QStringLiteral("here.are"));
    QDir::setCurrent(before);
    ASSERT_TRUE(opened);
    // The file just opened is the first entry, stored as the absolute path rather than the
    // relative name it was opened with.
    const auto recent = recentFiles(settings.store);
    ASSERT_FALSE(recent.empty());
    EXPECT_EQ(QString::fromStdString(recent.front()), whole);
}

} // namespace
} // namespace area::test
