#pragma once

#include "core/Session.h"
#include "core/world/References.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace area {

class AreaFile;
class Document;
class Interaction;

// One area of the open world: a session, document and file of its own, so it keeps its own
// model, undo history, modified marker, line ends and load report.
struct WorldAreaDocument {
    QString fileName; // as the area list names it
    std::unique_ptr<Session> session;
    std::unique_ptr<Document> document;
    std::unique_ptr<AreaFile> file;
};

// Where a record stands in the world: the area, and its position in that area's sequence.
struct WorldRecord {
    int area = -1;
    int position = -1;
};

// The world the builder opened (a folder or an area list): every area that could be read,
// each its own document, and which one the panels edit. Reading goes through the core's
// openWorld (all files at once); questions about records look at the documents' models as
// they are now, edits included.
class WorldSession : public QObject {
    Q_OBJECT

  public:
    WorldSession(SettingsStore& settings, Interaction& interaction, QObject* parent = nullptr);
    ~WorldSession() override;

    // Reads the folder (through its area.lst when it has one) or the area list. On success
    // the areas open before are replaced and area 0 becomes current; files that could not
    // be read or found are reported. False, with a message, when there is no world to show.
    bool open(const QString& folderOrList);
    // Forgets every area (the caller has asked about unsaved changes and shows another one).
    void close();

    bool isOpen() const { return !areas_.empty(); }
    const QString& source() const { return source_; }
    int count() const { return static_cast<int>(areas_.size()); }
    WorldAreaDocument& area(int index) { return areas_[static_cast<std::size_t>(index)]; }
    const WorldAreaDocument& area(int index) const {
        return areas_[static_cast<std::size_t>(index)];
    }
    int current() const { return current_; }
    // Makes the area the one the panels edit; `currentChanged` follows when it changed.
    void setCurrent(int index);

    // The areas whose model differs from their file, by file name.
    QStringList unsavedAreas() const;
    // Saves every modified area and only those; true when all of them were written.
    bool saveAll();

    // Every place in any area naming that record. Only the areas changed since the last
    // question are read again.
    std::vector<Reference> references(VnumKind kind, std::int64_t vnum) const;
    // The record of that kind and vnum text, in the current area first, then in area order.
    std::optional<WorldRecord> find(VnumKind kind, std::string_view vnum) const;

  signals:
    // A new world is open (or none, after close); the areas list is to be read afresh.
    void areasReset();
    void currentChanged(int area);
    // The area's records or its modified marker changed.
    void areaChanged(int area);

  private:
    void watch(int index);
    void markChanged(int index);

    SettingsStore& settings_;
    Interaction& interaction_;
    QString source_;
    std::vector<WorldAreaDocument> areas_;
    int current_ = -1;
    // The areas' references, and which areas changed since they were read.
    mutable WorldReferences references_;
    mutable std::vector<char> stale_;
};

// The position of the record of that vnum text in the model, -1 when there is none.
int recordPosition(const AreaModel& model, VnumKind kind, std::string_view vnum);

} // namespace area
