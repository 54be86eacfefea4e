/*
 * Holds the open world: a session, document and file for each readable area, the index of the one
 * the panels edit, and a references index kept per area. open reads every file through openWorld,
 * adopts each loaded model into a new document, replaces the old areas and makes area 0 current;
 * close drops them all. Each document's change signals mark its area stale and emit areaChanged.
 * references reads only the stale areas again before it answers, and find and recordPosition look
 * records up by vnum text in the live models.
 */
#include "gui/world/WorldSession.h"

#include "core/world/World.h"
#include "gui/base/AreaFile.h"
#include "gui/base/Document.h"
#include "gui/base/Interaction.h"

#include <QDir>
#include <QFileInfo>

namespace area {

namespace {

const QString kCaption = QStringLiteral("Open World");

// The first record whose vnum equals the one asked, compared as text; -1 when there is none.
template <class Record> int positionIn(const std::vector<Record>& records, std::string_view vnum) {
    for (std::size_t i = 0; i < records.size(); ++i)
        if (records[i].vnum == vnum)
            return static_cast<int>(i);
    return -1;
}

// A folder is read the way the game reads it: through its area list when it has one.
QString worldSource(const QString& folderOrList) {
    // For example, a folder holding area.lst gives that list, a folder without one gives the
    // folder itself, and a file path is passed on as it is.
    const QFileInfo info(folderOrList);
    if (!info.isDir())
        return folderOrList;
    const QString list = QDir(folderOrList).filePath(QStringLiteral("area.lst"));
    return QFileInfo(list).isFile() ? list : folderOrList;
}

QString problemsOf(const World& world) {
    // One line per missing file, per skipped file with its reason, and per unloaded area's error;
    // empty when everything was read.
    QStringList lines;
    for (const std::string& name : world.missing)
        lines << QStringLiteral("%1: not found").arg(QString::fromStdString(shortName(name)));
    for (const SkippedFile& file : world.skipped)
        lines << QStringLiteral("%1: %2").arg(QString::fromStdString(shortName(file.name)),
                                              QString::fromStdString(file.reason));
    for (const WorldArea& area : world.areas)
        if (!area.loaded)
            lines << QString::fromStdString(area.error);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

int recordPosition(const AreaModel& model, VnumKind kind, std::string_view vnum) {
    switch (kind) {
    case VnumKind::Room:
        return positionIn(model.rooms, vnum);
    case VnumKind::Mobile:
        return positionIn(model.mobiles, vnum);
    case VnumKind::Object:
        return positionIn(model.objects, vnum);
    }
    // Reached only for a value outside the enum.
    return -1;
}

WorldSession::WorldSession(SettingsStore& settings, Interaction& interaction, QObject* parent)
    : QObject(parent), settings_(settings), interaction_(interaction) {}

WorldSession::~WorldSession() = default;

bool WorldSession::open(const QString& folderOrList) {
    const QString source = worldSource(folderOrList);
    WorldOpenResult result = openWorld(localPath(source));
    if (!result.ok) {
        interaction_.message(
            QStringLiteral("Could not open %1:\n%2")
                .arg(shownPath(folderOrList), QString::fromStdString(result.error)),
            kCaption);
        return false;
    }
    World& world = result.world;
    std::vector<WorldAreaDocument> areas;
    // Counts the areas whose load report is not empty, for the closing message.
    int withUnread = 0;
    for (WorldArea& read : world.areas) {
        // An area that failed to load gets no document; problemsOf reports it.
        if (!read.loaded)
            continue;
        WorldAreaDocument area;
        area.fileName = QString::fromStdString(read.fileName);
        area.session = std::make_unique<Session>(settings_);
        area.document = std::make_unique<Document>(*area.session);
        area.file = std::make_unique<AreaFile>(*area.document, interaction_);
        if (!read.report.empty())
            ++withUnread;
        area.file->adopt(QString::fromStdString(read.path), read.lineEnds, std::move(read.model),
                         std::move(read.report));
        areas.push_back(std::move(area));
    }
    const QString problems = problemsOf(world);
    if (areas.empty()) {
        interaction_.warning(
            QStringLiteral("No area could be read from %1.").arg(shownPath(folderOrList)), kCaption,
            problems);
        return false;
    }
    // The old areas go only once the window shows a new one: it still holds the current.
    std::vector<WorldAreaDocument> old = std::exchange(areas_, std::move(areas));
    source_ = source;
    // With current_ at -1, setCurrent(0) below always emits currentChanged, even if area 0 was
    // current in the old world.
    current_ = -1;
    references_.reset(areas_.size());
    // Every area starts stale, so the first references call reads all of them.
    stale_.assign(areas_.size(), 1);
    for (int i = 0; i < count(); ++i)
        watch(i);
    // Listeners learn of the new list before the current area is set.
    emit areasReset();
    setCurrent(0);
    // Destroying the old documents here also drops the connections watch made to them.
    old.clear();
    if (!problems.isEmpty())
        interaction_.warning(QStringLiteral("Some areas of the world could not be opened."),
                             kCaption, problems);
    else if (withUnread > 0)
        interaction_.message(
            QStringLiteral("%1 of the areas hold parts the editor keeps unread; the check "
                           "lists them. They are saved as they stand.")
                .arg(withUnread),
            kCaption);
    return true;
}

void WorldSession::close() {
    // Moved out first and destroyed on return, after areasReset has been emitted.
    std::vector<WorldAreaDocument> old = std::exchange(areas_, {});
    references_.reset(0);
    stale_.clear();
    source_.clear();
    current_ = -1;
    emit areasReset();
}

void WorldSession::watch(int index) {
    Document* document = areas_[static_cast<std::size_t>(index)].document.get();
    // A change of the modified marker alone leaves the references as they were; only changes to
    // records mark the area stale.
    connect(document, &Document::modifiedChanged, this, [this, index] { emit areaChanged(index); });
    connect(document, &Document::changed, this, [this, index] { markChanged(index); });
    connect(document, &Document::areaReplaced, this, [this, index] { markChanged(index); });
    // File > Save As gives the area a new file: the list names it by that one from then on.
    connect(areas_[static_cast<std::size_t>(index)].file.get(), &AreaFile::pathChanged, this,
            [this, index](const QString& path) {
                // The index captured at connection time must still name this area; areas_ changes
                // only in open and close.
                areas_[static_cast<std::size_t>(index)].fileName = QFileInfo(path).fileName();
                emit areaChanged(index);
            });
}

void WorldSession::markChanged(int index) {
    stale_[static_cast<std::size_t>(index)] = 1;
    emit areaChanged(index);
}

void WorldSession::setCurrent(int index) {
    // An index out of range, or one that is already current, is ignored and emits nothing.
    if (index < 0 || index >= count() || index == current_)
        return;
    current_ = index;
    emit currentChanged(index);
}

QStringList WorldSession::unsavedAreas() const {
    QStringList names;
    for (const WorldAreaDocument& area : areas_)
        if (area.document->isModified())
            names << area.fileName;
    return names;
}

bool WorldSession::saveAll() {
    bool all = true;
    // A failed save does not stop the rest: each modified area is tried.
    for (WorldAreaDocument& area : areas_)
        if (area.document->isModified() && !area.file->save())
            all = false;
    return all;
}

std::vector<Reference> WorldSession::references(VnumKind kind, std::int64_t vnum) const {
    for (std::size_t a = 0; a < areas_.size(); ++a)
        if (std::exchange(stale_[a], 0))
            references_.update(a, areas_[a].session->model);
    return references_.find(kind, vnum);
}

std::optional<WorldRecord> WorldSession::find(VnumKind kind, std::string_view vnum) const {
    auto lookIn = [&](int a) -> std::optional<WorldRecord> {
        const int at = recordPosition(area(a).session->model, kind, vnum);
        if (at < 0)
            return std::nullopt;
        return WorldRecord{a, at};
    };
    // For example, a vnum held in areas 0 and 2 gives area 2 when area 2 is current, and area 0
    // when area 1 is current.
    if (current_ >= 0)
        if (auto here = lookIn(current_))
            return here;
    for (int a = 0; a < count(); ++a)
        if (auto there = lookIn(a))
            return there;
    return std::nullopt;
}

} // namespace area
