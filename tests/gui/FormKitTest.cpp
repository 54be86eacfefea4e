// The shared form kit on its own: the record list column, flag controls, choice boxes, the
// description editor and the OK/Cancel row.

#include "GuiTestSupport.h"
#include "ListViewTesting.h"
#include "core/model/Vocabulary.h"
#include "gui/widgets/ChoiceBox.h"
#include "gui/widgets/DescriptionEditor.h"
#include "gui/widgets/FlagCheckBoxes.h"
#include "gui/widgets/FlagList.h"
#include "gui/widgets/OkCancelRow.h"
#include "gui/widgets/RecordRowDelegate.h"
#include "gui/widgets/TypingLimit.h"
#include "gui/widgets/VnumListColumn.h"

#include <QCheckBox>
#include <QDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTest>
#include <algorithm>

namespace area::test {
namespace {

// Only vnum and name are set, the two fields the list column shows.
Room room(const char* vnum, const char* name) {
    Room r;
    r.vnum = vnum;
    r.name = name;
    return r;
}

class VnumListColumnTest : public ::testing::Test {
  protected:
    std::vector<Room> rooms{room("3001", "Temple Square"), room("3002", "Market"),
                            room("3010", "Inside the temple"), room("4000", "Dark alley")};
    RecordingInteraction interaction;
    // The source reads the rooms vector itself: the tests change rooms in place and then tell
    // column.records() what changed, and the list follows only after that call.
    VnumListColumn column{RecordListSource::of(rooms, &Room::vnum, &Room::name),
                          {"&Room", "Please enter a room vnum", "There is no room %1"},
                          interaction};
    QListView* list = column.listView();
    // Each signal carries the picked record's index in rooms, not its row in the filtered list.
    QSignalSpy picked{&column, &VnumListColumn::recordPicked};

    // The vnums of the rows now shown, top to bottom, after filtering.
    std::vector<QString> shownKeys() const {
        std::vector<QString> keys;
        for (int row = 0; row < rowCount(list); ++row)
            keys.push_back(rowKey(list, row));
        return keys;
    }
    void goTo(const char* vnum) {
        column.vnumField()->setText(QString::fromLatin1(vnum));
        QTest::mouseClick(column.goToButton(), Qt::LeftButton);
    }
};

// A row shows the vnum, two spaces and the name, and its key is the vnum alone.
TEST_F(VnumListColumnTest, RowsShowVnumAndName) {
    ASSERT_EQ(rowCount(list), 4);
    EXPECT_EQ(list->model()->index(1, 0).data().toString(), "3002  Market");
    EXPECT_EQ(rowKey(list, 1), "3002");
}

TEST_F(VnumListColumnTest, FilterNarrowsToVnumOrNameAndKeepsTheCurrentRecord) {
    column.markRecord(2); // 3010, as a panel marks the room it shows
    struct Case {
        const char* filter;
        std::vector<QString> keys;
    };
    // The filter matches anywhere in the vnum or name, ignoring case: "300" is in 3001 and 3002
    // but not 3010, while "01" is in 3001 and 3010; an empty filter shows every row.
    for (const Case& c : {Case{"TEMPLE", {"3001", "3010"}}, Case{"300", {"3001", "3002"}},
                          Case{"01", {"3001", "3010"}}, Case{"nowhere", {}},
                          Case{"", {"3001", "3002", "3010", "4000"}}}) {
        column.filterField()->setText(QString::fromLatin1(c.filter));
        EXPECT_EQ(shownKeys(), c.keys) << c.filter;
        // The marked record is the list's current row only while its row is shown, yet
        // currentRecord() keeps 2 through every filter.
        const bool shown = std::find(c.keys.begin(), c.keys.end(), "3010") != c.keys.end();
        EXPECT_EQ(currentKey(list), shown ? "3010" : "") << c.filter;
        EXPECT_EQ(column.currentRecord(), 2) << c.filter;
    }
    EXPECT_EQ(picked.count(), 0); // filtering is looking, not picking
}

// Each text filters all records afresh, not the previous result: "e" after "te" brings back 4000
// through "Dark alley", and "temple s" is matched as one piece, space included, so "Inside the
// temple" drops out.
TEST_F(VnumListColumnTest, TypingNarrowsTheFilterAndDeletingWidensItAgain) {
    struct Case {
        const char* filter;
        std::vector<QString> keys;
    };
    for (const Case& c : {Case{"t", {"3001", "3002", "3010"}}, Case{"te", {"3001", "3010"}},
                          Case{"tem", {"3001", "3010"}}, Case{"temple s", {"3001"}},
                          Case{"te", {"3001", "3010"}}, Case{"e", {"3001", "3002", "3010", "4000"}},
                          Case{"ea", {}}, Case{"a", {"3001", "3002", "4000"}}}) {
        column.filterField()->setText(QString::fromLatin1(c.filter));
        EXPECT_EQ(shownKeys(), c.keys) << c.filter;
    }
}

// "temple" leaves 3001 and 3010; row 1 is 3010, reported as record 2, its place in rooms.
TEST_F(VnumListColumnTest, PickingARowReportsItsRecordThroughTheFilter) {
    column.filterField()->setText("temple");
    pickRow(list, 1);
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.takeFirst().at(0).toInt(), 2);
}

TEST_F(VnumListColumnTest, GoToVnumPicksTheRecordEvenWhenFilteredOut) {
    column.filterField()->setText("market");
    // The spaces around the vnum are ignored; 4000 is record 3, and the filter is emptied so its
    // row can be shown as current.
    goTo(" 4000 ");
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.takeFirst().at(0).toInt(), 3);
    EXPECT_TRUE(column.filterField()->text().isEmpty());
    EXPECT_EQ(currentKey(list), "4000");
    EXPECT_TRUE(interaction.messages().empty());
}

TEST_F(VnumListColumnTest, GoToVnumExplainsWhatItCannotFind) {
    // Marked first, so the failed lookups below can be shown to leave the current record alone.
    column.markRecord(0);
    goTo("9999");
    EXPECT_EQ(interaction.lastMessage().text, "There is no room 9999");
    EXPECT_EQ(interaction.lastMessage().caption, "Go to vnum");
    // An empty field gives its own message and caption rather than the not-found text.
    goTo("");
    EXPECT_EQ(interaction.lastMessage().text, "Please enter a room vnum");
    EXPECT_EQ(interaction.lastMessage().caption, "No Number");
    goTo("300"); // a part of a vnum is not a vnum
    EXPECT_EQ(interaction.lastMessage().text, "There is no room 300");
    EXPECT_EQ(picked.count(), 0);
    EXPECT_EQ(column.currentRecord(), 0);
}

TEST_F(VnumListColumnTest, ListFollowsInsertsRemovesAndChangesUnderAFilter) {
    column.filterField()->setText("temple");
    column.markRecord(2); // 3010
    rooms.insert(rooms.begin() + 1, room("3005", "Temple garden"));
    // 3005 goes in at index 1 and matches "temple", so it shows; 3010 moves from record 2 to 3.
    column.records().recordsInserted(1);
    EXPECT_EQ(shownKeys(), (std::vector<QString>{"3001", "3005", "3010"}));
    EXPECT_EQ(currentKey(list), "3010");

    rooms.erase(rooms.begin()); // 3001
    column.records().recordsRemoved(0);
    EXPECT_EQ(shownKeys(), (std::vector<QString>{"3005", "3010"}));
    // Removing 3001 moves 3010 from record 3 back to 2, and the column's current record follows
    // it.
    EXPECT_EQ(column.currentRecord(), 2); // still 3010, one place up
    EXPECT_EQ(currentKey(list), "3010");

    rooms[1].name = "Temple market"; // 3002 now matches: it comes in
    column.records().recordChanged(1);
    rooms[0].name = "Garden"; // 3005 no longer matches but stays until the filter changes
    column.records().recordChanged(0);
    // Changed rows keep their place in the order of rooms: 3002 is let in by its new name, while
    // 3005 stays although it no longer matches.
    EXPECT_EQ(shownKeys(), (std::vector<QString>{"3005", "3002", "3010"}));
    EXPECT_EQ(picked.count(), 0);

    rooms.clear();
    // After clearing rooms and reloading, the list is empty and there is no current record, -1.
    column.records().reload();
    EXPECT_EQ(rowCount(list), 0);
    EXPECT_EQ(column.currentRecord(), -1);
}

// Every row takes the size of the last one: its name, changed in place, widens or narrows the
// list's scroll range as a new list would show it.
TEST_F(VnumListColumnTest, TheLastRowChangedInPlaceSetsTheWidthOfTheRows) {
    // The room names fit the 220-pixel width, so at first there is no horizontal scroll range.
    column.resize(220, 300);
    column.show();
    flushEvents();
    QScrollBar* across = list->horizontalScrollBar();
    ASSERT_EQ(across->maximum(), 0);

    // A name of 120 W's in the last row, changed in place, makes the rows wider than the list.
    rooms[3].name = std::string(120, 'W');
    column.records().recordChanged(3);
    flushEvents();
    EXPECT_GT(across->maximum(), 0);

    rooms[1].name = "Market hall"; // another row changes nothing of the kind
    column.records().recordChanged(1);
    flushEvents();
    EXPECT_GT(across->maximum(), 0);

    rooms[3].name = "Dark alley";
    column.records().recordChanged(3);
    flushEvents();
    EXPECT_EQ(across->maximum(), 0);
}

// The list's own row painting lays the text out once; what it paints must not differ by a
// pixel from the standard delegate, eliding, selected, focused or disabled.
TEST_F(VnumListColumnTest, RowsLookAsTheStandardDelegatePaintsThem) {
    // The column's list paints its rows with RecordRowDelegate.
    EXPECT_NE(dynamic_cast<RecordRowDelegate*>(list->itemDelegate()), nullptr);
    // Further rows: a name too long for the narrower widths, a multibyte UTF-8 name, an empty name
    // and a vnum with a line break.
    rooms.push_back(room("4001", "Avenue of the tall waves, far too long for a narrow list"));
    rooms.push_back(room("4002", "L\xc3\xb6we \xe2\x80\x94 \xc2\xabStra\xc3\x9f"
                                 "e\xc2\xbb"));
    rooms.push_back(room("4003", ""));
    rooms.push_back(room("4004\nB", "two lines"));
    column.records().reload();

    // A separate view over the same records, so both delegates paint the same model with the same
    // geometry.
    QListView view;
    view.setUniformItemSizes(true);
    view.setModel(&column.records());
    RecordRowDelegate ours;
    QStyledItemDelegate standard;
    // Three widths times two enabled states make six comparisons, each with row 1 current and the
    // view focused.
    for (int width : {320, 140, 60}) {
        for (bool enabled : {true, false}) {
            view.resize(width, 200);
            view.setEnabled(enabled);
            view.show();
            view.activateWindow();
            view.setFocus();
            view.setCurrentIndex(view.model()->index(1, 0));
            flushEvents();
            view.setItemDelegate(&standard);
            const QImage expected = view.grab().toImage();
            view.setItemDelegate(&ours);
            const QImage painted = view.grab().toImage();
            // The two images must be equal pixel for pixel.
            EXPECT_TRUE(painted == expected) << "width " << width << ", enabled " << enabled;
        }
    }
}

// Typing stops at the limit; a longer text the program shows stays whole and may be
// shortened, but not lengthened again.
TEST(TypingLimit, LongerShownTextsMayBeShortenedOnly) {
    QLineEdit edit;
    limitTyping(&edit, 5);
    // Seven characters are typed and only the first five are kept.
    QTest::keyClicks(&edit, "1234567");
    EXPECT_EQ(edit.text(), "12345");

    // Text set by the program is not cut to the limit.
    edit.setText("a long name");
    EXPECT_EQ(edit.text(), "a long name");
    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "a long na");
    QTest::keyClicks(&edit, "me");
    // "a long na" is still 9 characters, above the limit of 5, so the typed "me" is refused.
    EXPECT_EQ(edit.text(), "a long na");
    edit.selectAll();
    // The seven typed characters replace the selection, and the limit keeps five.
    QTest::keyClicks(&edit, "abcdefg");
    EXPECT_EQ(edit.text(), "abcde");
}

TEST(FlagCheckBoxes, ShowAndReadBitsThroughTheBoxes) {
    FlagCheckBoxes boxes("Room Flags", roomEditorFlags(), 3, "roomFlag");
    QSignalSpy clicked(&boxes, &FlagCheckBoxes::boxClicked);
    // bits() reads only the boxes, so bit 4 is dropped: 1 + 8 = 9.
    boxes.showBits(9 + 16); // Dark, Indoors and bit 4, which has no box
    EXPECT_TRUE(boxes.findChild<QCheckBox*>("roomFlag0")->isChecked());
    EXPECT_TRUE(boxes.findChild<QCheckBox*>("roomFlag3")->isChecked());
    EXPECT_EQ(boxes.bits(), 9);
    // Showing bits from the program does not count as a click.
    EXPECT_EQ(clicked.count(), 0);

    // Unchecking bit 0 leaves bit 3 alone: 8, and checkedBits() lists {3}.
    boxes.findChild<QCheckBox*>("roomFlag0")->click();
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(boxes.checkedBits(), std::vector<int>{3});
    EXPECT_EQ(boxes.bits(), 8);
}

TEST(FlagList, SelectsAndReadsTheEntriesOfTheBits) {
    FlagList affects(mobileEditorAffectFlags());
    EXPECT_EQ(affects.count(), 30);
    // Bits are placed by their list position, here 0 and 27.
    affects.showBits(bitValue(0) + bitValue(27));
    EXPECT_EQ(affects.selectedPositions(), (std::vector<int>{0, 27}));
    affects.item(0)->setSelected(false);
    affects.item(3)->setSelected(true);
    // With entry 0 deselected and entry 3 selected, the bits are those of positions 3 and 27.
    EXPECT_EQ(affects.bits(), bitValue(3) + bitValue(27));
    affects.showPositions({1, 99, -1}); // positions off the list are ignored
    // Of {1, 99, -1}, only position 1 is on the list, so only it ends up selected.
    EXPECT_EQ(affects.selectedPositions(), std::vector<int>{1});
}

TEST(ChoiceBox, StartsEmptyAndMapsValuesToEntries) {
    QWidget form;
    ChoiceBox sector("&Sector", roomEditorSectors(), &form);
    EXPECT_EQ(sector.currentIndex(), -1); // disabled, it shows nothing
    EXPECT_EQ(sector.value(), -1);
    // The label made from "&Sector" has the box as its buddy, so its shortcut focuses the box.
    EXPECT_EQ(sector.label()->buddy(), &sector);
    sector.showValue(3);
    EXPECT_EQ(sector.value(), 3);
    // A value with no entry leaves nothing selected, and value() gives -1.
    sector.showValue(999);
    EXPECT_EQ(sector.value(), -1);
    // The form is shown first so visibility can be checked; withdrawing the offer hides both the
    // label and the box.
    form.show();
    sector.setOffered(false);
    EXPECT_FALSE(sector.label()->isVisible());
    EXPECT_FALSE(sector.isVisible());
}

TEST(DescriptionEditor, FormatButtonsReflowAndWrapChangesOnlyTheView) {
    DescriptionEditor editor("&Description",
                             {DescriptionEditor::FormatCaptions::Parenthesised, true, true});
    EXPECT_EQ(editor.format2Button()->text(), "Format (2sp)");
    // The CRLF line break is stored in the field as a plain newline.
    editor.showText("A hall.   Quiet!\r\nDusty.");
    EXPECT_EQ(editor.textField()->toPlainText(), "A hall.   Quiet!\nDusty.");
    QTest::mouseClick(editor.format1Button(), Qt::LeftButton);
    // Format 1 turns every run of spaces and line breaks into a single space: "Quiet!\nDusty."
    // becomes "Quiet! Dusty.".
    EXPECT_EQ(editor.modelText(), "A hall. Quiet! Dusty.");
    QTest::mouseClick(editor.format2Button(), Qt::LeftButton);
    // Format 2 puts two spaces after the end of each sentence, so "Quiet! Dusty." becomes "Quiet!
    // Dusty.".
    EXPECT_EQ(editor.modelText(), "A hall.  Quiet!  Dusty.");
    QTest::mouseClick(editor.wrapOffButton(), Qt::LeftButton);
    EXPECT_EQ(editor.textField()->lineWrapMode(), QPlainTextEdit::NoWrap);
    QTest::mouseClick(editor.wrapOnButton(), Qt::LeftButton);
    EXPECT_EQ(editor.textField()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // The wrap buttons change only how the field shows its text, and the model text is left as
    // Format 2 made it.
    EXPECT_EQ(editor.modelText(), "A hall.  Quiet!  Dusty.");

    // With both flags false, this editor has no wrap buttons and uses a fixed-pitch font.
    DescriptionEditor plain("Full", {DescriptionEditor::FormatCaptions::Plain, false, false});
    EXPECT_EQ(plain.format1Button()->text(), "Format 1sp");
    EXPECT_EQ(plain.wrapOnButton(), nullptr);
    EXPECT_TRUE(QFontInfo(plain.textField()->font()).fixedPitch());
}

TEST(OkCancelRow, ButtonsCloseTheDialogWithTheirResult) {
    // Each button is tried in a dialog of its own, since the first click closes the dialog.
    for (bool ok : {true, false}) {
        QDialog dialog;
        OkCancelRow row(&dialog, "anOk", "aCancel");
        dialog.show();
        QTest::mouseClick(ok ? row.okButton() : row.cancelButton(), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), ok ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(row.okButton()->objectName(), "anOk");
        EXPECT_EQ(row.cancelButton()->objectName(), "aCancel");
    }
}

} // namespace
} // namespace area::test
