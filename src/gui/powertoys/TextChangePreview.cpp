/*
 * Shows a text tool's plan for review. The table model holds the plan and which changes are
 * ticked. This widget relays the model's chosen-count signal and keeps the count label in step
 * with it. The current table row drives the two read-only panes with that change's full before and
 * after text. setPlan replaces everything at once and selects the first change.
 */
#include "gui/powertoys/TextChangePreview.h"

#include "gui/base/FieldText.h"
#include "gui/base/TextConvert.h"
#include "gui/powertoys/TextChangeTableModel.h"
#include "gui/widgets/Fonts.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace area {

namespace {
// The panes are read-only and don't wrap, with a fixed font, so long lines stay one line each and
// their columns line up.
QPlainTextEdit* makeTextView(const char* name, QWidget* parent) {
    auto* view = new QPlainTextEdit(parent);
    view->setObjectName(name);
    view->setReadOnly(true);
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    setFixedFont(view);
    return view;
}
} // namespace

TextChangePreview::TextChangePreview(const AreaModel& area, QWidget* parent)
    : QWidget(parent), changes_(new TextChangeTableModel(area, this)) {
    count_ = new QLabel(this);
    count_->setObjectName("changeCountLabel");
    note_ = new QLabel(this);
    note_->setObjectName("planNoteLabel");
    note_->setWordWrap(true);
    // Hidden until a plan comes with a note.
    note_->hide();
    table_ = new QTableView(this);
    table_->setObjectName("changeTable");
    table_->setModel(changes_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One row at a time, since the two panes can show only one change.
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setColumnWidth(TextChangeTableModel::Place, 200);
    table_->setColumnWidth(TextChangeTableModel::Before, 280);
    before_ = makeTextView("beforeText", this);
    after_ = makeTextView("afterText", this);

    auto* texts = new QGridLayout;
    texts->addWidget(new QLabel(tr("Before:"), this), 0, 0);
    texts->addWidget(new QLabel(tr("After:"), this), 0, 1);
    texts->addWidget(before_, 1, 0);
    texts->addWidget(after_, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(count_);
    layout->addWidget(note_);
    // The table gets three parts of the spare height and the text panes two.
    layout->addWidget(table_, 3);
    layout->addLayout(texts, 2);

    connect(changes_, &TextChangeTableModel::chosenCountChanged, this, [this](int count) {
        showCount();
        emit chosenCountChanged(count);
    });
    // Moving the current row shows that change in the panes.
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TextChangePreview::showSelected);
    showCount();
}

void TextChangePreview::setPlan(TextPlan plan) {
    // The note is read before the plan is moved into the model, because the moved-from plan cannot
    // be relied on afterwards.
    const QString note = toQString(plan.note);
    changes_->setPlan(std::move(plan));
    note_->setText(note);
    note_->setVisible(!note.isEmpty());
    // Selecting row 0 puts the first change in the panes. The call to showSelected that follows
    // also clears the panes when the plan is empty.
    if (changes_->rowCount() > 0)
        table_->selectRow(0);
    showSelected();
}

std::vector<TextChange> TextChangePreview::chosenChanges() const {
    return changes_->chosenChanges();
}

int TextChangePreview::chosenCount() const {
    return changes_->chosenCount();
}

void TextChangePreview::showCount() {
    const int all = changes_->rowCount();
    QString text = toQString(changeCountText(static_cast<std::size_t>(all)));
    // The suffix appears only when some changes are unticked. For example, 5 changes with 3 ticked
    // gives the count text followed by ", 3 chosen".
    if (changes_->chosenCount() < all)
        text += tr(", %1 chosen").arg(changes_->chosenCount());
    count_->setText(text);
}

void TextChangePreview::showSelected() {
    const int row = table_->currentIndex().row();
    const auto& changes = changes_->plan().changes;
    // Covers an empty plan and a missing current index (row −1): both panes are cleared.
    if (row < 0 || row >= static_cast<int>(changes.size())) {
        before_->clear();
        after_->clear();
        return;
    }
    const TextChange& change = changes[static_cast<std::size_t>(row)];
    before_->setPlainText(fieldText(change.before));
    after_->setPlainText(fieldText(change.after));
}

} // namespace area
