/*
 * Shows a conversion report in a dock: its entries become model rows, which a proxy narrows by
 * record kind and action before the table shows them. showReport turns one file's report into
 * rows, and showWorldReport turns a world's reports into rows that each name their file. Both pass
 * the rows to showRows, which tallies them, fills the model, writes the headline, rebuilds both
 * filter boxes with counts and shows the dock. Go to, Return or a double click emit goToRequested
 * with the current row. clear hides the dock until the next report.
 */
#include "gui/convert/ConversionReportDock.h"

#include "gui/base/TextConvert.h"
#include "gui/convert/ConversionReportFilter.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTableView>
#include <QVBoxLayout>
#include <array>
#include <iterator>

namespace area {

namespace {

// This order sets the order of the kind filter's items and of the records in the headline.
constexpr ConvertedKind kKinds[] = {
    ConvertedKind::Area, ConvertedKind::Help,  ConvertedKind::Mobile, ConvertedKind::Object,
    ConvertedKind::Room, ConvertedKind::Reset, ConvertedKind::Shop,   ConvertedKind::Special,
};
constexpr ReportAction kActions[] = {ReportAction::Dropped, ReportAction::Guessed,
                                     ReportAction::Defaulted, ReportAction::Note};
// The combo boxes' first item, which leaves the rows open.
constexpr int kEvery = -1;

QString ascii(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

using Tally = ConversionReportDock::Tally;
// Adding an action to the enum breaks the build until it is listed in kActions, so every action
// gets a filter item and a headline count.
static_assert(std::size(kActions) == kReportActionCount);

// Counts the rows per kind and per action, indexed by enum value. at() throws if a value lies past
// the tally's size.
Tally tally(const std::vector<ReportRow>& rows) {
    Tally t;
    for (const ReportRow& row : rows) {
        ++t.kinds.at(static_cast<std::size_t>(row.entry.kind));
        ++t.actions.at(static_cast<std::size_t>(row.entry.action));
    }
    return t;
}

// "From ROM 2.4: 120 of 120 rooms, 30 of 31 mobiles converted; 45 dropped, 3 guessed ...".
QString headline(const QString& from, const ConversionReport& counts, const Tally& rows) {
    QStringList records;
    for (ConvertedKind kind : kKinds) {
        const KindCount& count = counts.count(kind);
        // The area record itself is left out, as is any kind with nothing read and nothing
        // converted. For example, 120 rooms read and 120 converted give "120 of 120 rooms", while
        // shops at 0 and 0 add nothing.
        if (kind == ConvertedKind::Area || (count.read == 0 && count.converted == 0))
            continue;
        records << QStringLiteral("%1 of %2 %3s")
                       .arg(count.converted)
                       .arg(count.read)
                       .arg(ascii(convertedKindName(kind)));
    }
    QStringList actions;
    for (ReportAction action : kActions) {
        // Record counts come from the report, but action counts come from the tally of the rows.
        const std::size_t count = rows.actions.at(static_cast<std::size_t>(action));
        // "3 dropped", but "1 note", "2 notes".
        const bool noun = action == ReportAction::Note && count != 1;
        // An empty suffix leaves the other action names unchanged. A count of 0 notes reads "0
        // notes".
        actions << QStringLiteral("%1 %2%3").arg(count).arg(ascii(reportActionName(action)),
                                                            noun ? QStringLiteral("s") : QString());
    }
    return QStringLiteral("From %1: %2 converted; %3.")
        .arg(from,
             records.isEmpty() ? QStringLiteral("no records") : records.join(QStringLiteral(", ")),
             actions.join(QStringLiteral(", ")));
}

std::optional<int> chosen(const QComboBox* box) {
    const int value = box->currentData().toInt();
    // The "All" item's -1 becomes no choice, so the filter leaves that side open.
    return value == kEvery ? std::nullopt : std::optional<int>(value);
}

} // namespace

ConversionReportDock::ConversionReportDock(QWidget* parent)
    : QDockWidget(tr("Conversion report"), parent), model_(new ConversionReportModel(this)),
      filter_(new ConversionReportFilter(this)) {
    setObjectName(QStringLiteral("conversionReportDock"));
    filter_->setSourceModel(model_);
    // View > Conversion report: shows the report again once closed; nothing without one.
    toggleViewAction()->setObjectName(QStringLiteral("actionConversionReport"));
    // The dock starts hidden with its View action off; showRows turns both on.
    toggleViewAction()->setEnabled(false);
    buildLayout();
    setVisible(false);
}

void ConversionReportDock::buildLayout() {
    auto* body = new QWidget(this);
    summary_ = new QLabel(body);
    summary_->setObjectName(QStringLiteral("reportSummary"));
    summary_->setWordWrap(true);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    kindBox_ = new QComboBox(body);
    kindBox_->setObjectName(QStringLiteral("kindFilter"));
    actionBox_ = new QComboBox(body);
    actionBox_->setObjectName(QStringLiteral("actionFilter"));
    goTo_ = new QPushButton(tr("Go to"), body);
    goTo_->setObjectName(QStringLiteral("goToButton"));

    table_ = new QTableView(body);
    table_->setObjectName(QStringLiteral("reportTable"));
    table_->setModel(filter_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The source's order until a header is clicked.
    table_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    table_->setSortingEnabled(true);
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    // With word wrap off, each row is one text line tall plus 6 pixels.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    // What became of the field takes the room left; the line number stays narrow.
    table_->horizontalHeader()->setSectionResizeMode(ConversionReportModel::WhatColumn,
                                                     QHeaderView::Stretch);
    table_->setColumnWidth(ConversionReportModel::RecordColumn, 130);
    table_->setColumnWidth(ConversionReportModel::ActionColumn, 80);
    table_->setColumnWidth(ConversionReportModel::FieldColumn, 120);
    table_->setColumnWidth(ConversionReportModel::ValueColumn, 140);
    table_->setColumnWidth(ConversionReportModel::LineColumn, 60);

    auto* kindLabel = new QLabel(tr("&Records:"), body);
    kindLabel->setBuddy(kindBox_);
    auto* actionLabel = new QLabel(tr("&Show:"), body);
    actionLabel->setBuddy(actionBox_);
    auto* bar = new QHBoxLayout;
    bar->addWidget(kindLabel);
    bar->addWidget(kindBox_);
    bar->addWidget(actionLabel);
    bar->addWidget(actionBox_);
    bar->addStretch(1);
    bar->addWidget(goTo_);
    auto* layout = new QVBoxLayout(body);
    layout->addWidget(summary_);
    layout->addLayout(bar);
    layout->addWidget(table_, 1);
    setWidget(body);
    setTabOrder(kindBox_, actionBox_);
    setTabOrder(actionBox_, goTo_);
    setTabOrder(goTo_, table_);

    connect(kindBox_, &QComboBox::currentIndexChanged, this, &ConversionReportDock::applyFilters);
    connect(actionBox_, &QComboBox::currentIndexChanged, this, &ConversionReportDock::applyFilters);
    connect(goTo_, &QPushButton::clicked, this, &ConversionReportDock::goToCurrent);
    // Return on a row and a double click both activate it.
    connect(table_, &QTableView::activated, this, &ConversionReportDock::goToCurrent);
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ConversionReportDock::updateButtons);
    // A reset or a re-sort can leave no current row, so the Go to button's state is checked again.
    connect(filter_, &QAbstractItemModel::modelReset, this, &ConversionReportDock::updateButtons);
    connect(filter_, &QAbstractItemModel::layoutChanged, this,
            &ConversionReportDock::updateButtons);
    updateButtons();
}

void ConversionReportDock::showReport(const ConversionReport& report, const QString& sourceName) {
    std::vector<ReportRow> rows;
    rows.reserve(report.entries.size());
    for (const ReportEntry& entry : report.entries)
        rows.push_back({QString(), entry});
    const QString from = ascii(dialectName(report.dialect));
    // The heading is built inside showRows, once the rows have been tallied.
    showRows(std::move(rows), [&](const Tally& t) {
        return tr("%1\n%2").arg(sourceName, headline(from, report, t));
    });
}

void ConversionReportDock::showWorldReport(const WorldConversionResult& result,
                                           const QString& sourceName) {
    std::vector<ReportRow> rows;
    std::size_t converted = 0;
    std::optional<Dialect> dialect;
    bool mixed = false;
    // Only converted files decide the dialect, and mixed turns true once two converted files
    // differ. With no file converted, the dialect is Undetermined.
    for (const FileConversion& file : result.files) {
        if (file.converted) {
            ++converted;
            mixed = mixed || (dialect && *dialect != file.report.dialect);
            dialect = file.report.dialect;
        }
        const QString name = QString::fromStdString(file.fileName);
        for (const ReportEntry& entry : file.report.entries)
            rows.push_back({name, entry});
    }
    const QString from =
        mixed ? tr("several games") : ascii(dialectName(dialect.value_or(Dialect::Undetermined)));
    // Missing files count among the files: 3 files read and converted plus 1 missing give "3 of 4
    // files converted".
    const std::size_t files = result.files.size() + result.missing.size();
    showRows(std::move(rows), [&](const Tally& t) {
        return tr("%1: %2 of %3 files converted\n%4")
            .arg(sourceName)
            .arg(converted)
            .arg(files)
            .arg(headline(from, result.total, t));
    });
}

void ConversionReportDock::showRows(std::vector<ReportRow> rows,
                                    const std::function<QString(const Tally&)>& heading) {
    // The tally is taken before the rows are moved into the model.
    const Tally counts = tally(rows);
    model_->setRows(std::move(rows));
    table_->setColumnHidden(ConversionReportModel::FileColumn, !model_->hasFiles());
    summary_->setText(heading(counts));
    // The filters name how many entries each choice holds.
    const QSignalBlocker kindBlock(kindBox_), actionBlock(actionBox_);
    kindBox_->clear();
    // A box refilled from empty starts on its first item, so each new report is listed in full.
    kindBox_->addItem(tr("All kinds (%1)").arg(model_->rowCount()), kEvery);
    for (ConvertedKind kind : kKinds)
        kindBox_->addItem(QStringLiteral("%1 (%2)")
                              .arg(ascii(convertedKindName(kind)))
                              .arg(counts.kinds.at(static_cast<std::size_t>(kind))),
                          static_cast<int>(kind));
    actionBox_->clear();
    actionBox_->addItem(tr("All actions"), kEvery);
    for (ReportAction action : kActions)
        actionBox_->addItem(QStringLiteral("%1 (%2)")
                                .arg(ascii(reportActionName(action)))
                                .arg(counts.actions.at(static_cast<std::size_t>(action))),
                            static_cast<int>(action));
    // applyFilters also makes the first listed row current, so Go to works at once.
    applyFilters();
    toggleViewAction()->setEnabled(true);
    setVisible(true);
    raise();
}

void ConversionReportDock::clear() {
    model_->setRows({});
    summary_->clear();
    toggleViewAction()->setEnabled(false);
    setVisible(false);
}

void ConversionReportDock::applyFilters() {
    filter_->setKind(chosen(kindBox_));
    filter_->setAction(chosen(actionBox_));
    // A current row is set only when there is none, so changing a filter keeps the user's row if
    // it is still listed.
    if (filter_->rowCount() > 0 && !table_->currentIndex().isValid())
        table_->setCurrentIndex(filter_->index(0, ConversionReportModel::RecordColumn));
    updateButtons();
}

int ConversionReportDock::shownRows() const {
    return filter_->rowCount();
}

const ReportRow& ConversionReportDock::shownRow(int shownRow) const {
    // The argument counts listed rows; it is mapped through the proxy to the model's row.
    return model_->row(filter_->mapToSource(filter_->index(shownRow, 0)).row());
}

void ConversionReportDock::updateButtons() {
    goTo_->setEnabled(table_->currentIndex().isValid());
}

void ConversionReportDock::goToCurrent() {
    const QModelIndex current = table_->currentIndex();
    if (!current.isValid())
        return;
    // current.row() is a proxy row, which shownRow maps back to the model.
    emit goToRequested(shownRow(current.row()));
}

} // namespace area
