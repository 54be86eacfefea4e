#pragma once

#include "core/map/MapCamera.h"
#include "core/map/MapChunks.h"
#include "core/map/MapLayout.h"

#include <QElapsedTimer>
#include <QMatrix4x4>
#include <QOpenGLBuffer>
#include <QOpenGLExtraFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLVertexArrayObject>
#include <QOpenGLWidget>
#include <QTimer>
#include <memory>
#include <optional>
#include <vector>

namespace area {

struct AreaModel;

// The rooms of an area as lit boxes in space, joined by their exits, with the vnums as labels.
// The geometry goes to the graphics card once, in buffers (one box drawn instanced for every
// room), so a frame costs the same few calls however large the area is. The view keeps copies
// of what it shows and never touches the area.
//
// Keys while held: W/S closer and farther, A/D and E/Q sideways and up/down, the arrows turn;
// they fly faster the further the eye is from what it looks at. R/T hide and show the vnums,
// Y/U hide and show the exits that leave the area, Page Up/Down show one level at a time with
// the others faint, Home frames the whole area and F the selected room. The wheel moves
// closer, a right-button drag turns, a left click picks a room.
class MapView : public QOpenGLWidget, protected QOpenGLExtraFunctions {
    Q_OBJECT

  public:
    // Where no grid cell is this wide on screen, rooms are drawn as square points, not boxes: a
    // box of a few pixels looks the same, and a point is one vertex where a box is 36, which
    // keeps a large area turning smoothly under a software renderer. The unit steps between
    // them, a pixel or two long, are left out then.
    static constexpr float kPointCellPixels = 12.0f;

    // The area laid out afresh, or as `layout` places its rooms.
    explicit MapView(const AreaModel& model, QWidget* parent = nullptr);
    MapView(const AreaModel& model, const MapLayout& layout, QWidget* parent = nullptr);
    ~MapView() override;

    // The area after an edit, its rooms where `layout` has them; the camera stays where it is
    // and nothing is selected.
    void showArea(const AreaModel& model, const MapLayout& layout);
    // Shift with W, D, S, A, E and Q: the direction dug (north, east, south, west, up, down).
    static std::optional<int> digDirectionOf(int key);
    // The exit whose line is under a point of the widget, -1 for none.
    int exitAt(const QPointF& point) const;

    const MapLayout& layout() const { return layout_; }
    const MapCamera& camera() const { return camera_; }
    const MapDisplay& display() const { return display_; }
    const QString& vnum(int room) const { return vnums_[static_cast<std::size_t>(room)]; }

    // Where the middle of a room's top shows in the widget; nothing when it is behind the eye.
    std::optional<QPointF> roomOnScreen(int room) const;
    // Where a point of the grid shows in the widget; nothing when it is behind the eye.
    std::optional<QPointF> pointOnScreen(const QVector3D& point) const;
    // The smallest rectangle of the widget that holds a room's whole box.
    QRectF roomBoxOnScreen(int room) const;
    // The room whose box is under a point of the widget, -1 for none.
    int roomAt(const QPointF& point) const;
    // Draws one room brighter (-1 for none).
    void setSelectedRoom(int room);
    int selectedRoom() const { return selected_; }

    // Whether rooms are drawn as points, the view being too far for their boxes to show.
    bool roomsAsPoints() const { return largestCellPixels() < kPointCellPixels; }
    // How many room boxes the last frame drew: those of the blocks of the grid in view.
    int boxesDrawn() const { return boxesDrawn_; }
    // How far the eye is from the point it looks at, along the view.
    float eyeDistance() const { return distance_ - camera_.z; }
    // The point the view turns around: the middle of the area, or the room framed with F.
    QVector3D focus() const { return focus_; }
    // Home: the start view of the whole area. F: close in front of the selected room.
    void frameArea();
    void frameSelectedRoom();

  signals:
    void roomClicked(int room);
    // A double click on a room.
    void roomActivated(int room);
    // Shift and a direction key: dig from the selected room.
    void digRequested(int direction);
    // F2: rename the selected room.
    void renameRequested();
    // A drag from one room let go on another.
    void linkRequested(int from, int to);
    // A right click (press and release without moving) on a room, or on an exit's line.
    void roomMenuRequested(int room, const QPoint& globalPosition);
    void exitRightClicked(int exit);
    // The level shown changed (Page Up / Page Down).
    void levelChanged();
    // A key could not do its work; says why.
    void notice(const QString& text);
    // OpenGL started but cannot draw the map (its programs would not build).
    void failed(const QString& reason);

  protected:
    void initializeGL() override;
    void paintGL() override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    void prepare(const AreaModel& model, const MapLayout& layout);
    bool buildPrograms();
    void releaseGl();
    void uploadData();
    void allocateInstances();
    void uploadBoxes();
    void uploadLines();
    void uploadStars();
    void writeInstanceColour(int room, const float* colour);
    void drawLabels();
    float pixelsPerUnitAtOne() const;
    float largestCellPixels() const;
    // Moves the camera for the keys held since the last step.
    void stepCamera();
    QMatrix4x4 projection() const;
    QMatrix4x4 view() const;
    // The nearest distance drawn; it grows with the farthest, which grows with the area.
    float nearPlane() const;
    float farPlane() const;
    void setLevelUniforms(QOpenGLShaderProgram& program, bool levels);

    MapLayout layout_;
    std::vector<QString> vnums_;
    std::vector<QString> names_;
    MapChunks chunks_;
    std::vector<float> instances_; // per room in chunk order: place (3), colour (3)
    std::vector<float> lines_;     // per point: place (3), colour (3)
    int unitLinePoints_ = 0;       // the points of the unit steps, drawn first
    int insideLinePoints_ = 0;     // the points before the stubs of exits that leave the area
    int selected_ = -1;
    int boxesDrawn_ = 0;

    MapCamera camera_;
    MapDisplay display_;
    HeldKeys keys_;
    QElapsedTimer heldClock_;
    QTimer flyTimer_;
    bool dragging_ = false;
    QPoint lastDrag_;
    QPoint clickStart_;
    QPoint rightStart_;
    int linkFrom_ = -1; // the room a left drag started on
    bool linking_ = false;
    QPoint linkTo_;

    QVector3D centre_;
    float fitDistance_ = 5; // from the middle, to see the whole area
    float radius_ = 1;      // half the area's diagonal
    QVector3D focus_;
    float distance_ = 5;
    bool ready_ = false;

    std::unique_ptr<QOpenGLShaderProgram> boxProgram_;
    std::unique_ptr<QOpenGLShaderProgram> lineProgram_;
    std::unique_ptr<QOpenGLShaderProgram> pointProgram_;
    QOpenGLVertexArrayObject boxArray_;
    QOpenGLVertexArrayObject lineArray_;
    QOpenGLVertexArrayObject pointArray_;
    QOpenGLVertexArrayObject starArray_;
    QOpenGLBuffer cubeBuffer_{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer instanceBuffer_{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer lineBuffer_{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer starBuffer_{QOpenGLBuffer::VertexBuffer};
};

} // namespace area
