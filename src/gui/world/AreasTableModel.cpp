/*
 * Serves each area of the world as a table row, read from the session's documents at every data
 * call with nothing cached. spanOf, joined and spanText turn record vnums into low-high text for
 * the Vnums column and the tooltip. The constructor maps the session's signals onto the model's
 * own. A reset of the areas resets the whole model, and a change to one area refreshes that row. A
 * change of current area refreshes the font of every row so the bold moves.
 */
#include "gui/world/AreasTableModel.h"

#include "core/world/World.h"
#include "gui/base/Document.h"
#include "gui/base/TextConvert.h"
#include "gui/world/WorldSession.h"

#include <QFont>
#include <QStringList>

namespace area {

namespace {

// Takes the lowest and highest positive vnum among the records. A vnum that vnumOf cannot read, or
// one of zero or below, is skipped. E.g. vnums 3001, 3005, 0 and 2999 give 2999-3005, and the
// first counted vnum sets low outright.
template <class Record> VnumSpan spanOf(const std::vector<Record>& records) {
    VnumSpan span;
    for (const Record& record : records) {
        const auto vnum = vnumOf(record.vnum);
        if (!vnum || *vnum <= 0)
            continue;
        span.low = span.empty() ? *vnum : std::min(span.low, *vnum);
        span.high = std::max(span.high, *vnum);
    }
    return span;
}

// Keeps only the outer bounds, so a gap between the spans counts as covered: rooms 100-199 and
// objects 300-349 give 100-349. An empty side returns the other one unchanged.
VnumSpan joined(VnumSpan a, VnumSpan b) {
    if (a.empty())
        return b;
    if (b.empty())
        return a;
    return {std::min(a.low, b.low), std::max(a.high, b.high)};
}

QString spanText(VnumSpan span) {
    return span.empty() ? QStringLiteral("-")
                        : QStringLiteral("%1-%2").arg(span.low).arg(span.high);
}

QString rangesTip(const AreaModel& model) {
    return QStringLiteral("rooms %1\nmobiles %2\nobjects %3")
        .arg(spanText(spanOf(model.rooms)), spanText(spanOf(model.mobiles)),
             spanText(spanOf(model.objects)));
}

} // namespace

AreasTableModel::AreasTableModel(WorldSession& world, QObject* parent)
    : QAbstractTableModel(parent), world_(world) {
    connect(&world, &WorldSession::areasReset, this, [this] {
        beginResetModel();
        endResetModel();
    });
    connect(&world, &WorldSession::areaChanged, this,
            [this](int area) { emit dataChanged(index(area, 0), index(area, ColumnCount - 1)); });
    // The current area is shown in bold.
    connect(&world, &WorldSession::currentChanged, this, [this] {
        // An empty world has no index to name, so no signal is sent. Only FontRole is flagged,
        // since only the bold moves.
        if (rowCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1), {Qt::FontRole});
    });
}

int AreasTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : world_.count();
}

int AreasTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant AreasTableModel::data(const QModelIndex& index, int role) const {
    // An index past the world's count returns an empty value before area() is reached.
    if (!index.isValid() || index.row() >= world_.count())
        return {};
    const WorldAreaDocument& area = world_.area(index.row());
    const AreaModel& model = area.session->model;
    if (role == Qt::ToolTipRole)
        return rangesTip(model);
    // Only the current area's row returns a font; the other rows fall through to an empty value
    // and keep the view's default.
    if (role == Qt::FontRole && index.row() == world_.current()) {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case File:
        // A document with unsaved changes shows its file name followed by " *".
        return area.document->isModified() ? area.fileName + QStringLiteral(" *") : area.fileName;
    case Name:
        return toQString(model.header.name);
    case Vnums:
        // One span over rooms, mobiles and objects together, built from their joined bounds.
        return spanText(
            joined(joined(spanOf(model.rooms), spanOf(model.mobiles)), spanOf(model.objects)));
    case Rooms:
        // The counts take every record in the list, including those whose vnum spanOf skipped.
        return static_cast<qlonglong>(model.rooms.size());
    case Mobiles:
        return static_cast<qlonglong>(model.mobiles.size());
    case Objects:
        return static_cast<qlonglong>(model.objects.size());
    default:
        return {};
    }
}

QVariant AreasTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const QStringList titles = {QStringLiteral("File"),    QStringLiteral("Name"),
                                       QStringLiteral("Vnums"),   QStringLiteral("Rooms"),
                                       QStringLiteral("Mobiles"), QStringLiteral("Objects")};
    // Any section outside the six titles gets an empty value.
    return section >= 0 && section < titles.size() ? titles[section] : QVariant();
}

} // namespace area
