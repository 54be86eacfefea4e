#pragma once

#include "core/format/AreaWriter.h"
#include "core/format/LoadReport.h"
#include "core/model/AreaModel.h"

#include <QObject>
#include <QString>

class QMimeData;

namespace area {

class Document;
class Interaction;

// Where one open area is stored: the file's path (empty for a new area) and the line ends
// File > Save writes. Opening, New, Save and Save as go through here; a file read or a new
// area is installed in the document, which announces it with `areaReplaced`. One per
// document, so several areas can be open side by side.
class AreaFile : public QObject {
    Q_OBJECT

  public:
    AreaFile(Document& document, Interaction& interaction, QObject* parent = nullptr);

    Document& document() const { return document_; }
    // The file last opened or saved, empty for a new area.
    const QString& path() const { return path_; }
    // The line ends File > Save writes: those the file was read in or last saved with.
    LineEnds lineEnds() const { return lineEnds_; }

    // Reads `path` into a fresh area and installs it. When the file cannot be read, says why
    // and keeps the current area. Warns about anything the reader had to keep unread.
    bool open(const QString& path);
    // Installs an area read elsewhere (several files read at once) as if opened from `path`,
    // without a question or message and without adding it to the recent files.
    void adopt(const QString& path, LineEnds lineEnds, AreaModel&& area, LoadReport report);
    // File > New: the placeholder area, without a file.
    void startNew();
    // Installs an area made from `sourcePath` (converted from another game's format) as a new
    // area that no file holds yet: Save asks where, starting on `proposedPath`, and never
    // writes over the source.
    void startConverted(AreaModel&& area, const QString& sourcePath, const QString& proposedPath);
    // The file a converted area was made from, empty otherwise.
    const QString& sourcePath() const { return sourcePath_; }
    // File > Save: the current file in its own line ends; a new area goes through Save as
    // (Dos style). True when the file was written.
    bool save();
    // Save as (Dos style) and Save as (Unix style): asks for the path. True when written.
    bool saveAs(LineEnds lineEnds);

  signals:
    // Before the area is weighed for saving or written: the host stores its forms' pending
    // edits in the model, so that they are part of what is written.
    void storeRequested();
    // The path or line ends changed (open, new, save as).
    void pathChanged(const QString& path);
    // The area was written; the model now matches the file.
    void saved();

  private:
    bool nothingToSave();
    // True (with a message) when `path` is the file the area was converted from.
    bool isSourcePath(const QString& path);
    void forgetSource();
    bool writeTo(const QString& path, LineEnds lineEnds);
    void setPath(const QString& path, LineEnds lineEnds);

    Document& document_;
    Interaction& interaction_;
    QString path_;
    LineEnds lineEnds_ = LineEnds::Dos;
    QString sourcePath_;   // of a converted area: never written
    QString proposedPath_; // where Save as starts while the area has no file
};

// A path as the builder reads it (native separators).
QString shownPath(const QString& path);
// A path as the file system takes it.
std::string localPath(const QString& path);
// The first local .are file among dragged URLs, or an empty text.
QString droppedAreaFile(const QMimeData* data);

} // namespace area
