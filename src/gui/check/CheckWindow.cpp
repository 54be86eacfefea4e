#include "gui/check/CheckWindow.h"

#include "core/Session.h"
#include "core/check/AreaCheck.h"
#include "core/check/FindingPlaces.h"
#include "core/check/UnreadEntries.h"
#include "gui/base/Panel.h"
#include "gui/base/Shell.h"
#include "gui/check/FindingsFilterModel.h"
#include "gui/check/FindingsTableModel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace area {

namespace {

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

QString counted(std::size_t count, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(count).arg(QString::fromLatin1(count == 1 ? one : many));
}

} // namespace

CheckWindow::CheckWindow(Shell& shell, QWidget* parent)
    : QWidget(parent, Qt::Window), shell_(shell), findings_(new FindingsTableModel(this)),
      filter_(new FindingsFilterModel(this)) {
    setObjectName(QStringLiteral("checkWindow"));
    setWindowTitle(tr("Check area"));
    resize(820, 420);
    filter_->setSourceModel(findings_);
    buildLayout();
}

void CheckWindow::buildLayout() {
    severityBox_ = new QComboBox(this);
    severityBox_->setObjectName(QStringLiteral("severityFilter"));
    severityBox_->addItem(tr("Errors, warnings and notes"), static_cast<int>(Severity::Note));
    severityBox_->addItem(tr("Errors and warnings"), static_cast<int>(Severity::Warning));
    severityBox_->addItem(tr("Errors"), static_cast<int>(Severity::Error));

    searchEdit_ = new QLineEdit(this);
    searchEdit_->setObjectName(QStringLiteral("searchEdit"));
    searchEdit_->setPlaceholderText(tr("Search"));
    searchEdit_->setClearButtonEnabled(true);

    refreshButton_ = new QPushButton(tr("Refresh"), this);
    refreshButton_->setObjectName(QStringLiteral("refreshButton"));

    summaryLabel_ = new QLabel(this);
    summaryLabel_->setObjectName(QStringLiteral("summaryLabel"));

    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("findingsTable"));
    table_->setModel(filter_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The check's own order until a header is clicked.
    table_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    table_->setSortingEnabled(true);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setColumnWidth(FindingsTableModel::SeverityColumn, 70);
    table_->setColumnWidth(FindingsTableModel::RuleColumn, 170);
    table_->setColumnWidth(FindingsTableModel::RecordColumn, 140);

    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(tr("Show:"), this));
    bar->addWidget(severityBox_);
    bar->addWidget(searchEdit_, 1);
    bar->addWidget(refreshButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(table_, 1);
    layout->addWidget(summaryLabel_);

    connect(severityBox_, &QComboBox::currentIndexChanged, this, &CheckWindow::applySeverityFilter);
    connect(searchEdit_, &QLineEdit::textChanged, filter_, &FindingsFilterModel::setSearchText);
    connect(refreshButton_, &QPushButton::clicked, this, &CheckWindow::refresh);
    connect(table_, &QTableView::doubleClicked, this, &CheckWindow::openFinding);
}

void CheckWindow::refresh() {
    shell_.storePendingEdits();
    const Session& session = shell_.session();
    const std::vector<UnreadEntry> unread = unreadEntries(session.loadReport);
    findings_->setFindings(checkArea({session.model, {}, unread}));
    showSummary();
}

void CheckWindow::applySeverityFilter() {
    filter_->setLeastSevere(static_cast<Severity>(severityBox_->currentData().toInt()));
}

void CheckWindow::showSummary() {
    const FindingCounts counts = countFindings(findings_->findings());
    if (findings_->findings().empty()) {
        summaryLabel_->setText(tr("No findings: the area looks sound."));
        return;
    }
    summaryLabel_->setText(counted(counts.errors, "error", "errors") + QStringLiteral(", ") +
                           counted(counts.warnings, "warning", "warnings") + QStringLiteral(", ") +
                           counted(counts.notes, "note", "notes"));
}

void CheckWindow::openFinding(const QModelIndex& index) {
    if (!index.isValid())
        return;
    const Finding& finding = findings_->finding(filter_->mapToSource(index).row());
    // The nearest record whose editor exists; findings of the area as a whole open nothing.
    for (const RecordPlace& place : findingPlaces(shell_.session().model, finding)) {
        const PanelKind kind = panelOf(place.editor);
        shell_.showPanel(kind);
        Panel* panel = shell_.currentPanel();
        if (panel && panel->kind() == kind) {
            panel->selectRecord(static_cast<int>(place.index));
            return;
        }
    }
}

} // namespace area
