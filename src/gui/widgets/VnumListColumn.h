#pragma once

#include "gui/widgets/RecordListModel.h"

#include <QString>
#include <QWidget>
#include <functional>

class QHBoxLayout;
class QLineEdit;
class QListView;
class QPushButton;

namespace area {

class Interaction;

// What a column says in its record kind's words.
struct VnumColumnTexts {
    QString vnumLabel; // caption of the vnum field, with its mnemonic: "&Room"
    QString noVnum;    // Go to vnum with an empty field: "Please enter a room vnum"
    QString noRecord;  // Go to vnum without such a record; %1 is the vnum: "There is no room %1"
};

// The left column of a record editor: the vnum field with "Add/edit", "Add" and "Go to vnum",
// a filter box (vnum or name), the records of one collection, and a row for the panel's own
// commands ("Remove", "Copy"...). The panel wires "Add/edit" and "Add"; the column handles
// the filter and "Go to vnum", and reports the record the builder picks.
class VnumListColumn : public QWidget {
    Q_OBJECT
  public:
    VnumListColumn(RecordListSource source, VnumColumnTexts texts, Interaction& interaction,
                   QWidget* parent = nullptr);

    QLineEdit* vnumField() const { return vnumField_; }
    QPushButton* addEditButton() const { return addEdit_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* goToButton() const { return goTo_; }
    QLineEdit* filterField() const { return filter_; }
    QListView* listView() const { return list_; }
    RecordListModel& records() const { return *records_; }

    // Puts a command button in the row under the list.
    void addCommand(QPushButton* button);

    // The record the list stands on, -1 for none; it stays while the filter hides it.
    int currentRecord() const { return current_; }
    // Makes the record the list's current one as if the builder had picked it, so
    // recordPicked follows; a record the filter hides is shown by clearing the filter.
    void pickRecord(int record);
    // Makes the record (or none, -1) the list's current one without reporting it: the panel
    // shows it already. A record the filter hides is shown by clearing the filter.
    void markRecord(int record);
    // "Go to vnum": picks the record whose vnum is in the vnum field, or says why it cannot.
    bool goToTypedVnum();
    // Where "Go to vnum" looks for a vnum this list does not hold (the other areas of a
    // world): true when it showed the record there. The column may be gone by then.
    void setLookElsewhere(std::function<bool(const QString& typed)> look) {
        lookElsewhere_ = std::move(look);
    }

  signals:
    // The builder moved the list to another record (-1: to none).
    void recordPicked(int record);

  private:
    void buildLayout(const QString& vnumLabel);
    void setCurrentRecord(int record, bool report);
    void showCurrentRow();
    void filterEdited(const QString& text);
    void reveal(int record);
    void recordsInserted(int first, int count);
    void recordsRemoved(int first, int count);

    RecordListModel* records_;
    VnumColumnTexts texts_;
    Interaction& interaction_;
    // Above zero while the list changes under the view: the view then moves its current row
    // by itself, which is not the builder picking a record.
    int quiet_ = 0;
    int current_ = -1;

    QLineEdit* vnumField_;
    QPushButton* addEdit_;
    QPushButton* add_;
    QPushButton* goTo_;
    QLineEdit* filter_;
    QListView* list_;
    QHBoxLayout* commands_ = nullptr;
    std::function<bool(const QString&)> lookElsewhere_;
};

} // namespace area
