/*
 * Runs the area check and lists its findings in a table view that reads a FindingsTableModel
 * through a FindingsFilterModel, so every row index from the view must be mapped to the source
 * model before use. refresh stores the panel's pending edits, runs the check on the model, the
 * file's text when the document is unmodified, the loader's unread entries and any other open
 * areas, then marks each finding hidden or not from the settings. The summary and buttons follow
 * both the filter and the selection. A fix goes through the document as one named edit, after
 * which the record panel is rebuilt and the check runs again.
 */
#include "gui/check/CheckWindow.h"

#include "core/Session.h"
#include "core/check/AreaCheck.h"
#include "core/check/CheckFixes.h"
#include "core/check/FindingPlaces.h"
#include "core/check/HiddenFindings.h"
#include "core/check/UnreadEntries.h"
#include "core/format/AreaReader.h"
#include "gui/base/Document.h"
#include "gui/base/Panel.h"
#include "gui/base/Shell.h"
#include "gui/base/TextConvert.h"
#include "gui/check/FindingsFilterModel.h"
#include "gui/check/FindingsTableModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace area {

namespace {

// Maps the editor named by a finding's place to the panel that shows it; the return after the
// switch only covers a value outside the three listed.
PanelKind panelOf(RecordEditor editor) {
    switch (editor) {
    case RecordEditor::Rooms:
        return PanelKind::Rooms;
    case RecordEditor::Mobiles:
        return PanelKind::Mobiles;
    case RecordEditor::Objects:
        return PanelKind::Objects;
    }
    return PanelKind::Rooms;
}

// Picks singular or plural by the count alone: 1 gives "1 error", while 0 and 2 give "0 errors"
// and "2 errors".
QString counted(std::size_t count, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(count).arg(QString::fromLatin1(count == 1 ? one : many));
}

// Reads each byte as one Latin-1 character, for the rule and fix names the core gives as bytes.
QString latin(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The record on show in a record panel, to show again after a fix re-created the panel.
int selectedRecord(const AreaModel& model, PanelKind kind) {
    // Any other panel kind gives -1, which applyFixes takes as no record to select again.
    switch (kind) {
    case PanelKind::Rooms:
        return model.currentRoom;
    case PanelKind::Mobiles:
        return model.currentMobile;
    case PanelKind::Objects:
        return model.currentObject;
    default:
        return -1;
    }
}

} // namespace

// Both models are children of the window, so Qt deletes them with it. The filter gets its source
// before buildLayout hands the filter to the table.
CheckWindow::CheckWindow(Shell& shell, QWidget* parent)
    : QWidget(parent, Qt::Window), shell_(shell), findings_(new FindingsTableModel(this)),
      filter_(new FindingsFilterModel(this)) {
    setObjectName(QStringLiteral("checkWindow"));
    setWindowTitle(tr("Check area"));
    resize(900, 440);
    filter_->setSourceModel(findings_);
    buildLayout();
}

void CheckWindow::buildLayout() {
    severityBox_ = new QComboBox(this);
    severityBox_->setObjectName(QStringLiteral("severityFilter"));
    // Each item carries the least severe Severity to list, as an int. The first item, Note,
    // matches the filter's default, so nothing is filtered out before the box is touched.
    severityBox_->addItem(tr("Errors, warnings and notes"), static_cast<int>(Severity::Note));
    severityBox_->addItem(tr("Errors and warnings"), static_cast<int>(Severity::Warning));
    severityBox_->addItem(tr("Errors"), static_cast<int>(Severity::Error));

    searchEdit_ = new QLineEdit(this);
    searchEdit_->setObjectName(QStringLiteral("searchEdit"));
    searchEdit_->setPlaceholderText(tr("Search"));
    searchEdit_->setClearButtonEnabled(true);

    refreshButton_ = new QPushButton(tr("Refresh"), this);
    refreshButton_->setObjectName(QStringLiteral("refreshButton"));
    fixButton_ = new QPushButton(tr("Fix"), this);
    fixButton_->setObjectName(QStringLiteral("fixButton"));
    fixAllButton_ = new QPushButton(tr("Fix all of this rule"), this);
    fixAllButton_->setObjectName(QStringLiteral("fixAllButton"));
    hideButton_ = new QPushButton(tr("Hide"), this);
    hideButton_->setObjectName(QStringLiteral("hideButton"));
    showHiddenBox_ = new QCheckBox(tr("Show hidden"), this);
    showHiddenBox_->setObjectName(QStringLiteral("showHiddenBox"));

    summaryLabel_ = new QLabel(this);
    summaryLabel_->setObjectName(QStringLiteral("summaryLabel"));

    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("findingsTable"));
    table_->setModel(filter_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSortingEnabled(true);
    // Errors first, then warnings, then notes, each in the check's own order (the sort is
    // stable) until a header is clicked.
    table_->sortByColumn(FindingsTableModel::SeverityColumn, Qt::AscendingOrder);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setColumnWidth(FindingsTableModel::SeverityColumn, 70);
    table_->setColumnWidth(FindingsTableModel::RuleColumn, 170);
    table_->setColumnWidth(FindingsTableModel::RecordColumn, 140);

    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(tr("Show:"), this));
    bar->addWidget(severityBox_);
    bar->addWidget(searchEdit_, 1);
    bar->addWidget(showHiddenBox_);
    bar->addWidget(refreshButton_);
    auto* actions = new QHBoxLayout;
    actions->addWidget(summaryLabel_, 1);
    actions->addWidget(fixButton_);
    actions->addWidget(fixAllButton_);
    actions->addWidget(hideButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(table_, 1);
    layout->addLayout(actions);

    connect(severityBox_, &QComboBox::currentIndexChanged, this, &CheckWindow::applySeverityFilter);
    connect(searchEdit_, &QLineEdit::textChanged, filter_, &FindingsFilterModel::setSearchText);
    connect(showHiddenBox_, &QCheckBox::toggled, filter_, &FindingsFilterModel::setShowHidden);
    // The filter emits filterChanged after it filters again, so the summary counts the rows now
    // listed and the buttons let go of a selection the filter removed.
    connect(filter_, &FindingsFilterModel::filterChanged, this, [this] {
        showSummary();
        updateButtons();
    });
    connect(refreshButton_, &QPushButton::clicked, this, &CheckWindow::refresh);
    connect(fixButton_, &QPushButton::clicked, this, &CheckWindow::fixSelected);
    connect(fixAllButton_, &QPushButton::clicked, this, &CheckWindow::fixAllOfRule);
    connect(hideButton_, &QPushButton::clicked, this, &CheckWindow::toggleHidden);
    connect(table_, &QTableView::doubleClicked, this, &CheckWindow::openFinding);
    // The table has a selection model only once it has a model, so this connect must follow
    // setModel.
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CheckWindow::updateButtons);
    updateButtons();
}

// The current file's path keys the hidden findings in the settings, so a finding hidden in one
// file stays listed in another.
QString CheckWindow::fileKey() const {
    return shell_.currentFile();
}

void CheckWindow::refresh() {
    // Pending edits go into the model first, so the check sees what has been typed in the panel.
    shell_.storePendingEdits();
    const Session& session = shell_.session();
    const std::vector<UnreadEntry> unread = unreadEntries(session.loadReport);
    // While the area is what its file holds, the file's text tells the lines and what the
    // reader made of each record's text (a room without its S, an exit twice).
    std::string text;
    const QString file = shell_.currentFile();
    // The text stays empty when there is no file, when there are unsaved changes or when the load
    // fails; the check then works from the model alone.
    if (!file.isEmpty() && !shell_.document().isModified()) {
        LoadResult loaded = loadAreaText(QFile::encodeName(file).toStdString());
        if (loaded.ok)
            text = std::move(loaded.text);
    }
    // With a world open, a record another area holds is no finding.
    const std::unique_ptr<OtherAreas> others = shell_.otherAreas();
    std::vector<Finding> findings = checkArea({session.model, text, unread, others.get()});
    const std::set<std::string> hidden = hiddenFindings(session.settings, toBytes(fileKey()));
    // Holds one flag per finding, in the same order, for setFindings. When the hidden set is
    // empty, no lookups are made.
    std::vector<bool> isHidden;
    isHidden.reserve(findings.size());
    for (const Finding& f : findings)
        isHidden.push_back(!hidden.empty() && hidden.count(findingKey(f)) > 0);
    findings_->setFindings(std::move(findings), std::move(isHidden));
    showSummary();
    updateButtons();
}

void CheckWindow::applySeverityFilter() {
    filter_->setLeastSevere(static_cast<Severity>(severityBox_->currentData().toInt()));
}

void CheckWindow::showSummary() {
    // When there are no findings at all, the label says so whatever the filter shows.
    if (findings_->findings().empty()) {
        summaryLabel_->setText(tr("No findings: the area looks sound."));
        return;
    }
    // The counts follow what is listed: severity, search and hidden findings.
    std::vector<Finding> shown;
    shown.reserve(static_cast<std::size_t>(filter_->rowCount()));
    for (int row = 0; row < filter_->rowCount(); ++row)
        shown.push_back(findings_->finding(filter_->mapToSource(filter_->index(row, 0)).row()));
    const FindingCounts counts = countFindings(shown);
    QString text = counted(counts.errors, "error", "errors") + QStringLiteral(", ") +
                   counted(counts.warnings, "warning", "warnings") + QStringLiteral(", ") +
                   counted(counts.notes, "note", "notes");
    // Hidden findings are counted over all rows, not only those that pass the severity and search
    // filters, and they are named only while kept out of the list. For example, 5 findings with 2
    // hidden, Show hidden off and every severity listed give three counted findings and " (2
    // hidden)".
    std::size_t hidden = 0;
    for (int row = 0; row < findings_->rowCount(); ++row)
        hidden += findings_->isHidden(row) ? 1 : 0;
    if (hidden > 0 && !showHiddenBox_->isChecked())
        text += tr(" (%1 hidden)").arg(hidden);
    summaryLabel_->setText(text);
}

int CheckWindow::selectedRow() const {
    // With single selection at most one row is selected. Its proxy index is mapped to the source
    // row, and a row outside the model gives -1.
    const QModelIndexList rows = table_->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return -1;
    const int row = filter_->mapToSource(rows.front()).row();
    return row >= 0 && row < findings_->rowCount() ? row : -1;
}

const Finding* CheckWindow::selectedFinding() const {
    const int row = selectedRow();
    // The pointer points into the findings model's vector and stays valid only until the next
    // refresh replaces that vector.
    return row < 0 ? nullptr : &findings_->finding(row);
}

void CheckWindow::updateButtons() {
    const Finding* finding = selectedFinding();
    // A finding with an empty fix name has no fix. The name is also used as the Fix button's
    // tooltip.
    const std::string_view fix = finding ? fixName(*finding) : std::string_view();
    fixButton_->setEnabled(!fix.empty());
    fixButton_->setToolTip(latin(fix));
    // Fix all is enabled when any finding of the selected finding's rule has a fix, even if the
    // selected finding has none.
    fixAllButton_->setEnabled(finding &&
                              !fixableFindings(findings_->findings(), finding->rule).empty());
    hideButton_->setEnabled(finding != nullptr);
    // The button reads Unhide for a hidden finding, which can only be selected while Show hidden
    // is on.
    const bool hidden = finding && findings_->isHidden(selectedRow());
    hideButton_->setText(hidden ? tr("Unhide") : tr("Hide"));
}

void CheckWindow::fixSelected() {
    const Finding* finding = selectedFinding();
    if (!finding || fixName(*finding).empty())
        return;
    // The fix's name becomes the name of the undo step.
    applyFixes({*finding}, latin(fixName(*finding)));
}

void CheckWindow::fixAllOfRule() {
    const Finding* finding = selectedFinding();
    if (!finding)
        return;
    // Every fixable finding of the rule is fixed in one edit, named after the first one's fix.
    std::vector<Finding> all = fixableFindings(findings_->findings(), finding->rule);
    if (all.empty())
        return;
    applyFixes(all, latin(fixName(all.front())));
}

void CheckWindow::applyFixes(const std::vector<Finding>& findings, const QString& stepName) {
    // The panel's typing goes in first; the panel is then made afresh on the fixed records,
    // so its form never writes back what the fix changed.
    shell_.storePendingEdits();
    Panel* panel = shell_.currentPanel();
    // Rooms is not used when no panel is shown, since recordPanel is then false.
    const PanelKind kind = panel ? panel->kind() : PanelKind::Rooms;
    const bool recordPanel = panel && (kind == PanelKind::Rooms || kind == PanelKind::Mobiles ||
                                       kind == PanelKind::Objects);
    // The record on show is read before the fix, because the fix may change the records.
    const int selected = recordPanel ? selectedRecord(shell_.session().model, kind) : -1;
    // The lambda refers to findings by reference and runs within this call, applying every fix
    // through the recorder under stepName.
    shell_.document().edit(
        stepName, [&](EditRecorder& recorder) { return area::applyFixes(recorder, findings); });
    if (recordPanel) {
        // showPanel builds the panel again on the fixed records. The earlier record is selected
        // again only if it was known and the new panel exists.
        shell_.showPanel(kind);
        if (selected >= 0 && shell_.currentPanel())
            shell_.currentPanel()->selectRecord(selected);
    }
    // The check runs again on the fixed model. Once the edit has left the document modified, that
    // check runs without the file's text.
    refresh();
}

void CheckWindow::toggleHidden() {
    const Finding* finding = selectedFinding();
    if (!finding)
        return;
    const int row = selectedRow();
    // Hide and Unhide share one button, and the selected row's current state decides which action
    // it takes.
    const bool hide = !findings_->isHidden(row);
    SettingsStore& settings = shell_.session().settings;
    const std::string file = toBytes(fileKey());
    // The stored set is read, changed and written back whole, so the keys of the file's other
    // hidden findings are kept.
    std::set<std::string> hidden = hiddenFindings(settings, file);
    if (hide)
        hidden.insert(findingKey(*finding));
    else
        hidden.erase(findingKey(*finding));
    storeHiddenFindings(settings, file, hidden);
    // The model row is updated in place without running the check again. With Show hidden off, the
    // row then leaves the list.
    findings_->setHidden(row, hide);
    showSummary();
    updateButtons();
}

void CheckWindow::openFinding(const QModelIndex& index) {
    if (!index.isValid())
        return;
    const Finding& finding = findings_->finding(filter_->mapToSource(index).row());
    // The nearest record whose editor exists; findings of the area as a whole open nothing.
    for (const RecordPlace& place : findingPlaces(shell_.session().model, finding)) {
        const PanelKind kind = panelOf(place.editor);
        // If the panel cannot be shown for a place, the current panel afterwards is of another
        // kind, and the loop tries the next place.
        shell_.showPanel(kind);
        Panel* panel = shell_.currentPanel();
        if (panel && panel->kind() == kind) {
            panel->selectRecord(static_cast<int>(place.index));
            return;
        }
    }
}

} // namespace area
