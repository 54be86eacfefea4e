// The four text tools of the Power toys, driven through their dialogs: the preview, Apply as
// one undo step and Cancel.

#include "GuiTestSupport.h"
#include "core/powertoys/MassAutoFormat.h"
#include "core/powertoys/RoomTextReplace.h"
#include "gui/base/Document.h"
#include "gui/powertoys/AutoCommentsDialog.h"
#include "gui/powertoys/AutoExclamationMarkDialog.h"
#include "gui/powertoys/MassAutoFormatDialog.h"
#include "gui/powertoys/RoomDescriptionFormatterDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QUndoStack>

namespace area::test {
namespace {

// Opens the sample area with the real panels, so each dialog works on real data and on the
// document's undo stack.
class TextToolDialogsTest : public ShellFixture {
  protected:
    void SetUp() override { makeWindow(registeredPanels(), sampleArea()); }

    Document& document() const { return window->document(); }
    AreaModel& model() { return session.model; }

    // Finds a child by object name; a missing child fails the test but is still returned as null
    // to the caller.
    template <class W> static W* in(QWidget* dialog, const char* name) {
        auto* w = dialog->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // QTest clicks at the middle of the button, as a user would.
    static void click(QWidget* dialog, const char* name) {
        QTest::mouseClick(in<QAbstractButton>(dialog, name), Qt::LeftButton);
    }
    // The count label reads "No changes", "1 change" or "N changes", with " chosen" at the end
    // once rows are left out.
    static QString countShown(QWidget* dialog) {
        return in<QLabel>(dialog, "changeCountLabel")->text();
    }

    // Apply makes one step named after the tool, which Undo takes back whole.
    void applyIsOneStep(QDialog& dialog, const QString& stepName) {
        // The model and the number of undo steps are kept before Apply, so the test can see that
        // exactly one step was added and that undoing it gives back the same model.
        const AreaModel before = model();
        const int steps = document().undoStack()->count();
        click(&dialog, "applyButton");
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_NE(model(), before);
        EXPECT_EQ(document().undoStack()->count(), steps + 1);
        EXPECT_EQ(document().undoStack()->undoText(), stepName);
        document().undo();
        EXPECT_EQ(model(), before);
    }

    // Case-sensitive search options for planRoomTextReplace, used after Apply to count what is
    // still left to change.
    static RoomTextReplaceOptions matching(const char* find) {
        RoomTextReplaceOptions options;
        options.find = find;
        options.matchCase = true;
        return options;
    }

    // Cancel leaves the area and the history as they were.
    void cancelChangesNothing(QDialog& dialog) {
        // The same snapshot as for Apply; after Cancel, both the model and the step count must be
        // as they were.
        const AreaModel before = model();
        const int steps = document().undoStack()->count();
        click(&dialog, "cancelButton");
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_EQ(model(), before);
        EXPECT_EQ(document().undoStack()->count(), steps);
    }
};

TEST_F(TextToolDialogsTest, RoomDescriptionChangesPreviewsChosenReplacements) {
    RoomDescriptionFormatterDialog dialog(document(), interaction, window.get());
    EXPECT_EQ(dialog.windowTitle(), "Room description formatter");
    EXPECT_EQ(countShown(&dialog), "No changes");
    EXPECT_FALSE(in<QPushButton>(&dialog, "applyButton")->isEnabled());

    QTest::keyClicks(in<QLineEdit>(&dialog, "findEdit"), "lighthouse");
    QTest::keyClicks(in<QLineEdit>(&dialog, "replaceEdit"), "beacon~");
    // The count for descriptions only; the two boxes below are checked against it.
    const QString all = countShown(&dialog);
    ASSERT_NE(all, "No changes");
    const AreaModel before = model();
    // The dialog must be shown and the field focused for the Return key to reach it; pressing
    // Return must still not apply.
    dialog.show();
    in<QLineEdit>(&dialog, "replaceEdit")->setFocus();
    QTest::keyClick(in<QLineEdit>(&dialog, "replaceEdit"), Qt::Key_Return);
    EXPECT_EQ(model(), before); // only "Apply" applies
    // Ticking namesBox adds room names to the search, and ticking matchCaseBox then drops that
    // name again, bringing the count back to its first value.
    click(&dialog, "namesBox");
    EXPECT_NE(countShown(&dialog), all); // "Before the Lighthouse" is a name too
    click(&dialog, "matchCaseBox");
    EXPECT_EQ(countShown(&dialog), all); // the name has a capital L
    EXPECT_TRUE(in<QPlainTextEdit>(&dialog, "afterText")->toPlainText().contains("beacon"));

    // Leave out the first change, as a click on its box does.
    auto* table = in<QTableView>(&dialog, "changeTable");
    // The first row of the change table; unchecking it through the model's check-state role does
    // what a click on its box does.
    const QModelIndex first = table->model()->index(0, 0);
    const QString firstPlace = first.data().toString();
    ASSERT_EQ(firstPlace, "Room 8100 description");
    table->model()->setData(first, Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_TRUE(countShown(&dialog).endsWith(" chosen")) << countShown(&dialog).toStdString();

    // Kept so that after Apply, Undo and Redo the left-out room description can be shown to be
    // untouched.
    const std::string untouched = model().rooms[0].description;
    applyIsOneStep(dialog, "Room description changes");
    // Redo puts the step back so the applied result can be checked.
    document().redo();
    EXPECT_EQ(model().rooms[0].description, untouched);
    // Only the change left out is still to be made; the others put "beacon" without its '~'.
    const TextPlan left = planRoomTextReplace(model(), matching("lighthouse"));
    ASSERT_EQ(left.changes.size(), 1u);
    EXPECT_EQ(placeLabel(model(), left.changes[0]), "Room 8100 description");
    // A case-sensitive search for the replacement finds the places Apply wrote it.
    const TextPlan made = planRoomTextReplace(model(), matching("beacon"));
    ASSERT_FALSE(made.changes.empty());
    EXPECT_EQ(made.changes[0].before.find('~'), std::string::npos);
}

TEST_F(TextToolDialogsTest, MobExclamationMarksFollowTheOptions) {
    AutoExclamationMarkDialog dialog(document(), interaction, window.get());
    EXPECT_EQ(dialog.windowTitle(), "Auto add exclamation mark");
    EXPECT_EQ(countShown(&dialog), "No changes"); // every sample mobile ends in '.'
    // Ticking replaceFullStopBox lets the tool change a closing full stop, giving 4 changes;
    // aggressiveOnlyButton then narrows them to one.
    click(&dialog, "replaceFullStopBox");
    EXPECT_EQ(countShown(&dialog), "4 changes");
    click(&dialog, "aggressiveOnlyButton");
    EXPECT_EQ(countShown(&dialog), "1 change"); // the drowned sailor
    applyIsOneStep(dialog, "Mob Exclamation Marks");
}

TEST_F(TextToolDialogsTest, MassAutoFormatShowsEveryTextItFormats) {
    MassAutoFormatDialog dialog(document(), interaction, window.get());
    EXPECT_EQ(dialog.windowTitle(), "Mass Auto Format");
    // With default options, the planner's own count must match what the dialog shows when it
    // opens.
    const std::size_t expected = planMassAutoFormat(model(), {}).changes.size();
    ASSERT_GT(expected, 0u);
    EXPECT_EQ(countShown(&dialog), QString("%1 changes").arg(expected));
    // Unticking all four kinds of text leaves nothing to format, so Apply is disabled; ticking
    // room descriptions again gives a step to apply.
    click(&dialog, "roomDescriptionsBox");
    click(&dialog, "roomExtraDescriptionsBox");
    click(&dialog, "mobileDescriptionsBox");
    click(&dialog, "objectExtraDescriptionsBox");
    EXPECT_EQ(countShown(&dialog), "No changes");
    EXPECT_FALSE(in<QPushButton>(&dialog, "applyButton")->isEnabled());
    click(&dialog, "roomDescriptionsBox");
    applyIsOneStep(dialog, "Mass Auto Format");
}

TEST_F(TextToolDialogsTest, AutoCommentsFillEmptyCommentsOrReplaceAll) {
    // One door reset loses its comment; by default the dialog fills only empty comments, giving 1
    // change, whose new text is in the table's third column.
    model().doorResets[1].comment = "";
    AutoCommentsDialog dialog(document(), interaction, window.get());
    EXPECT_EQ(dialog.windowTitle(), "Auto comments");
    EXPECT_EQ(countShown(&dialog), "1 change");
    EXPECT_EQ(in<QTableView>(&dialog, "changeTable")->model()->index(0, 2).data().toString(),
              "up door in The Keeper's Room is closed and locked");
    // replaceExistingBox turns every comment into a change, not only the empty one.
    click(&dialog, "replaceExistingBox");
    EXPECT_EQ(countShown(&dialog), "10 changes");
    applyIsOneStep(dialog, "Auto Comments");
}

TEST_F(TextToolDialogsTest, CancelChangesNothing) {
    // The blank comment gives AutoComments a change to turn down, so Cancel has something not to
    // apply.
    model().doorResets[1].comment = "";
    AutoCommentsDialog comments(document(), interaction, window.get());
    cancelChangesNothing(comments);
    MassAutoFormatDialog format(document(), interaction, window.get());
    cancelChangesNothing(format);
}

} // namespace
} // namespace area::test
