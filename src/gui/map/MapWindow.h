#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QStackedLayout;

namespace area {

class MapView;
class Shell;

// The "Area Map" window: the map of the area as it was when the window opened, a line that
// names the room last clicked, and "Save image". An ordinary window beside the main one; it
// only reads the area. A click on a room shows it in the room editor.
class MapWindow : public QWidget {
    Q_OBJECT

  public:
    MapWindow(Shell& shell, QWidget* parent = nullptr);

    MapView* view() const { return view_; }
    // Writes the view as drawn now to a PNG file chosen by the builder.
    void saveImage();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void showRoom(int room);
    void showFailure(const QString& reason);
    // Which level is shown, beside the room line.
    void showLevel();

    Shell& shell_;
    MapView* view_ = nullptr;
    QStackedLayout* stack_ = nullptr;
    QLabel* roomLabel_ = nullptr;
    QLabel* levelLabel_ = nullptr;
    QPushButton* saveImage_ = nullptr;
};

// Opens the map of the shell's area (closing one already open, so the map always shows the
// area as it is now), or says why it cannot: no rooms, or no OpenGL on this display.
MapWindow* openAreaMap(Shell& shell, QWidget* owner);

} // namespace area
