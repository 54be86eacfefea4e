#pragma once

#include <QWidget>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedLayout;

namespace area {

class Document;
class LiveLayout;
class MapView;
class Shell;
struct AreaModel;

// The "Area Map" window: the map of the area, a line that names the room last clicked, "Tidy
// layout" and "Save image". An ordinary window beside the main one, where the area is also
// built: Shift with a direction key digs a room out of the selected one, a drag from room to
// room links them, a right click on a room offers its commands and on an exit's line takes it
// away, F2 renames the selected room and a double click opens it in the room editor. Each of
// those is one step of the area's history, and the map follows every edit of the area, made
// here or elsewhere, without moving what it drew.
class MapWindow : public QWidget {
    Q_OBJECT

  public:
    MapWindow(Shell& shell, QWidget* parent = nullptr);

    MapView* view() const { return view_; }
    // Writes the view as drawn now to a PNG file chosen by the builder.
    void saveImage();
    // Digs from the selected room in `direction` (0 north ... 5 down), or links to the room
    // standing in that cell.
    void dig(int direction);
    // Links room `from` to room `to` both ways, in the direction the map shows between them
    // (asked when they are not one step apart).
    void link(int from, int to);
    // "Link to...": asks for the vnum of the room to link the selected one to.
    void linkToTyped();
    // Takes the exit (an index into the layout's exits) away, asking whether both ways.
    void unlink(int exit);
    // F2: a field over the selected room for its new name; Return keeps it, Escape not.
    void startRename();
    // Lays the whole area out afresh.
    void tidyLayout();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    const AreaModel& model() const;
    void showRoom(int room);
    void openInRoomEditor(int room);
    void showRoomMenu(int room, const QPoint& globalPosition);
    void showFailure(const QString& reason);
    // Which level is shown, beside the room line.
    void showLevel();
    // The area after an edit, here or elsewhere.
    void followArea();
    // Another area took the model's place.
    void showReplacedArea();
    // Selects the room of the vnum on the map again (after the rooms moved in the model).
    void reselect();
    // After an edit made here: the room selected on the map and shown in the room editor.
    void showEditedRoom(const std::string& vnum, const QString& notice);
    void finishRename(bool keep);
    void notify(const QString& text);

    Shell& shell_;
    Document& document_;
    LiveLayout& live_;
    MapView* view_ = nullptr;
    QStackedLayout* stack_ = nullptr;
    QLabel* roomLabel_ = nullptr;
    QLabel* levelLabel_ = nullptr;
    QPushButton* tidy_ = nullptr;
    QPushButton* saveImage_ = nullptr;
    QLineEdit* renameField_ = nullptr;
    std::string selectedVnum_;
    std::string renaming_; // the vnum of the room being renamed, empty when none is
};

// Opens the map of the shell's area (closing one already open), or says why it cannot: no
// rooms, or no OpenGL on this display. Rooms stand where they stood when the map last showed
// this area; the camera starts afresh.
MapWindow* openAreaMap(Shell& shell, QWidget* owner);

} // namespace area
