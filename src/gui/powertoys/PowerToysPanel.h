#pragma once

#include "gui/base/Panel.h"

namespace area {

// The Power toys panel: twelve buttons for the tools that work on the whole area (mass flag
// changes, text tools, the vnum shifter), the two exports, the file associations and the
// map. The panel edits nothing itself; each tool's visit is one undoable edit.
class PowerToysPanel : public Panel {
    Q_OBJECT
  public:
    explicit PowerToysPanel(Shell& shell, QWidget* parent = nullptr);

    void shiftVnums();
    // "Mob prog skeleton" and "Object breakdown": the file beside the area file (in the
    // working folder for an area without one), then a message saying so or why it failed.
    void writeMobSkeleton();
    void writeObjectBreakdown();
    void openMap();

  private slots:
    void editRoomFlags();
    void editMobileFlags();
    void editObjectFlags();
    void formatRoomDescriptions();
    void addMobExclamationMarks();
    void autoFormatAll();
    void addAutoComments();
    void editFileAssociations();

  private:
    // Writes `text` to `fileName` in the export folder and tells the builder how it went.
    void writeExport(const char* fileName, const std::string& text, const QString& done,
                     const QString& caption);
};

} // namespace area
