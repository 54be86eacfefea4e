// The Power toys panel: its buttons, the vnum shifter (shift, refusal, undo) and the two
// exports' messages.

#include "gui/powertoys/PowerToysPanel.h"

#include "GuiTestSupport.h"
#include "gui/base/Document.h"
#include "gui/map/MapWindow.h"

#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

namespace area::test {
namespace {

// Drives the Power toys panel inside a shell window. openPanel builds the window with the
// registered panels, optionally on an area file, switches to the Power toys panel and keeps a
// pointer to it; button and click then use that pointer to find and press buttons by object name.
// Tests that open a modal dialog first register a handler with whenModalShows, and that handler
// fills in and closes the dialog so the click can return. Results are read from the session model,
// the document's undo stack and the recorded interaction's last message. sampleCopy puts the
// sample area in the scratch folder, so the exported files can be read back through path().
class PowerToysPanelTest : public ShellFixture {
  protected:
    // An empty file name leaves the window on a new area, which is what the map check in
    // TwelveButtonsAndTheMap relies on.
    void openPanel(const QString& file = {}) {
        makeWindow(registeredPanels(), file);
        window->showPanel(PanelKind::PowerToys);
        // Queued events run before the lookup, so the panel shown by showPanel is in place when
        // findChild searches the window.
        flushEvents();
        panel = window->findChild<PowerToysPanel*>();
        ASSERT_NE(panel, nullptr);
    }

    QPushButton* button(const char* name) const {
        auto* b = panel->findChild<QPushButton*>(QString::fromLatin1(name));
        // EXPECT rather than ASSERT because gtest's fatal assertions can only be used in functions
        // returning void; the button's name is streamed into the failure message.
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    void click(const char* name) const { QTest::mouseClick(button(name), Qt::LeftButton); }

    // A copy of the sample area in the scratch folder, so exports land there.
    QString sampleCopy() const {
        // Reads the sample area's bytes and writes them under the scratch folder's name, leaving
        // the original file untouched by the exports.
        return writeFile(QStringLiteral("sample.are"), readFile(sampleArea()));
    }

    PowerToysPanel* panel = nullptr;
};

TEST_F(PowerToysPanelTest, TwelveButtonsAndTheMap) {
    openPanel();
    QStringList texts;
    // The comparison depends on the order findChildren returns, which follows the order in which
    // the buttons were added to the panel.
    for (auto* b : panel->findChildren<QPushButton*>())
        texts << b->text();
    EXPECT_EQ(texts, QStringList({"Room flag/sector amendments", "Mob flag amendments",
                                  "Object flag amendments", "Room description changes",
                                  "Mob Exclamation Marks", "Vnum Shifter", "Mass Auto Format",
                                  "Auto Comments", "File associations", "Mob prog skeleton", "Map",
                                  "Object breakdown"}));
    // A new area has no rooms to draw: the map says so, as View > Map does.
    click("mapButton");
    flushEvents();
    // No map window is created when there are no rooms to draw; only the message is recorded.
    EXPECT_EQ(window->findChild<MapWindow*>(), nullptr);
    EXPECT_EQ(interaction.lastMessage().text, "No area to view");
    EXPECT_EQ(interaction.lastMessage().caption, "Area Map");
}

TEST_F(PowerToysPanelTest, EveryToolButtonOpensItsDialog) {
    openPanel(sampleCopy());
    // Each pair holds a button's object name and the window title its dialog must show.
    const std::pair<const char*, const char*> tools[] = {
        {"roomFlagsButton", "Mass flag/sector modify"},
        {"mobileFlagsButton", "Mass mob flag modify"},
        {"objectFlagsButton", "Mass object flag modify"},
        {"roomDescriptionsButton", "Room description formatter"},
        {"mobExclamationButton", "Auto add exclamation mark"},
        {"massAutoFormatButton", "Mass Auto Format"},
        {"autoCommentsButton", "Auto comments"},
        {"fileAssociationsButton", "File associations"},
    };
    // The undo count taken before the loop lets the last check prove that opening and rejecting
    // every dialog pushed no command.
    const int steps = window->document().undoStack()->count();
    for (const auto& [name, title] : tools) {
        QString shown;
        // The handler records the title and rejects at once, so each click returns without
        // changing the area.
        whenModalShows([&shown](QWidget* dialog) {
            shown = dialog->windowTitle();
            qobject_cast<QDialog*>(dialog)->reject();
        });
        click(name);
        EXPECT_EQ(shown, title) << name;
    }
    EXPECT_EQ(window->document().undoStack()->count(), steps); // looking changes nothing
}

TEST_F(PowerToysPanelTest, VnumShifterShiftsRefusesAndUndoes) {
    openPanel(sampleCopy());
    // A full copy of the model, so that after the undo the whole area can be compared, not just
    // the vnums checked below.
    const AreaModel before = session.model;
    // The expected 9100 further down is this 8100 shifted up by 1000.
    ASSERT_EQ(session.model.rooms.front().vnum, "8100");

    whenModalShows([this](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Vnum shifter");
        auto* amount = dialog->findChild<QLineEdit*>("shiftValueEdit");
        // Shifting 8100 down by 9000 would give -900, which the shifter refuses.
        QTest::keyClicks(amount, "9000");
        QTest::mouseClick(dialog->findChild<QPushButton*>("shiftDownButton"), Qt::LeftButton);
        // Refused: the dialog stays open for another value.
        EXPECT_EQ(interaction.lastMessage().caption, "Vnum shifter");
        EXPECT_TRUE(interaction.lastMessage().text.contains("cannot be negative"));
        EXPECT_TRUE(dialog->isVisible());
        // setText replaces the typed "9000"; keyClicks would have appended to it.
        amount->setText("1000");
        QTest::mouseClick(dialog->findChild<QPushButton*>("shiftUpButton"), Qt::LeftButton);
    });
    click("vnumShifterButton");
    // The first room and the first mobile both start at 8100, so a shift of 1000 puts each at
    // 9100.
    EXPECT_EQ(session.model.rooms.front().vnum, "9100");
    EXPECT_EQ(session.model.mobiles.front().vnum, "9100");
    EXPECT_EQ(window->document().undoStack()->undoText(), "Vnum shift");

    // One undo step reverses the whole shift, rooms and mobiles together.
    window->undo();
    flushEvents();
    EXPECT_EQ(session.model, before);

    // Cancel records nothing.
    whenModalShows([](QWidget* dialog) {
        dialog->findChild<QLineEdit*>("shiftValueEdit")->setText("5");
        QTest::mouseClick(dialog->findChild<QPushButton*>("cancelButton"), Qt::LeftButton);
    });
    // The panel is shown again and looked up afresh so that click presses the button of the panel
    // now on show.
    window->showPanel(PanelKind::PowerToys);
    flushEvents();
    panel = window->findChild<PowerToysPanel*>();
    click("vnumShifterButton");
    EXPECT_EQ(session.model, before);
    // The only recorded step was undone and Cancel pushed none, so nothing remains to undo.
    EXPECT_FALSE(window->document().canUndo());
}

// Records and lines kept unread keep their vnums: the shifter says so and asks first.
TEST_F(PowerToysPanelTest, VnumShifterAsksWhenKeptLinesStay) {
    interaction.standingChoice = 1; // other games' files are read as they are
    std::string text = readFile(sampleArea());
    // Replaces everything up to and including the first newline with a three-line #AREA header
    // using DOS line ends, giving a file the reader treats differently from the sample.
    text.replace(0, text.find('\n') + 1, "#AREA\r\nsample.are~\r\n8100 8199\r\n");
    openPanel(writeFile(QStringLiteral("other.are"), text));
    const AreaModel before = session.model;
    // Runs once declining the question and once accepting it, on the same loaded area.
    for (const auto answer : {Interaction::Answer::No, Interaction::Answer::Yes}) {
        // Clearing the record makes ofKind count only this round's questions.
        interaction.clear();
        interaction.answers = {answer};
        whenModalShows([](QWidget* dialog) {
            dialog->findChild<QLineEdit*>("shiftValueEdit")->setText("1000");
            QTest::mouseClick(dialog->findChild<QPushButton*>("shiftUpButton"), Qt::LeftButton);
            if (dialog->isVisible()) // "No": nothing moved, the dialog stays
                qobject_cast<QDialog*>(dialog)->reject();
        });
        click("vnumShifterButton");
        flushEvents();
        const auto questions = interaction.ofKind(RecordingInteraction::Kind::Question);
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_TRUE(questions[0].text.contains(" lines the reader kept unread stay where they are"))
            << questions[0].text.toStdString();
        EXPECT_EQ(questions[0].caption, "Vnum shifter");
        // Declining leaves the model as loaded; accepting moves the first room from 8100 to 9100.
        if (answer == Interaction::Answer::No)
            EXPECT_EQ(session.model, before);
        else
            EXPECT_EQ(session.model.rooms.front().vnum, "9100");
        // The panel is shown again and looked up before the next round so click works on the
        // current panel.
        window->showPanel(PanelKind::PowerToys);
        flushEvents();
        panel = window->findChild<PowerToysPanel*>();
    }
}

TEST_F(PowerToysPanelTest, ExportsLandBesideTheAreaFileOrSayWhyNot) {
    openPanel(sampleCopy());
    click("mobSkeletonButton");
    EXPECT_EQ(interaction.lastMessage().text, "Skeleton created: mobskeleton.txt");
    EXPECT_EQ(interaction.lastMessage().caption, "Mob program");
    // The skeleton starts with the first mobile's vnum, 8100.
    EXPECT_TRUE(readFile(path("mobskeleton.txt")).starts_with("*8100 = "));

    click("objectBreakdownButton");
    EXPECT_EQ(interaction.lastMessage().text, "Objects information created: objects.csv");
    EXPECT_EQ(interaction.lastMessage().caption, "Object info");
    EXPECT_TRUE(readFile(path("objects.csv")).starts_with("Vnum,Short,Type,Wear,"));

    // A folder in the way: the message names the file and the reason, never a success.
    ASSERT_TRUE(QFile::remove(path("objects.csv")));
    ASSERT_TRUE(QDir(files.path()).mkdir("objects.csv"));
    click("objectBreakdownButton");
    EXPECT_EQ(interaction.lastMessage().caption, "Object info");
    EXPECT_TRUE(interaction.lastMessage().text.contains(path("objects.csv")));
    EXPECT_TRUE(interaction.lastMessage().text.contains("folder"));
}

} // namespace
} // namespace area::test
