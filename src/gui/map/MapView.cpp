#include "gui/map/MapView.h"

#include "core/map/LabelPlacement.h"
#include "core/map/MapColours.h"
#include "core/map/MapPicking.h"
#include "core/model/AreaModel.h"
#include "gui/base/TextConvert.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace area {

namespace {

constexpr float kFieldOfView = 45.0f; // degrees, vertical
constexpr float kNearPlane = 0.1f;
constexpr float kFarPlane = 20000.0f;
// F brings the eye this close to the selected room: its neighbours a few cells around show.
constexpr float kRoomFrameDistance = 8.0f;
// How much of its own colour a room or line off the level shown keeps.
constexpr float kFaint = 0.22f;
constexpr int kFrameMs = 16;
// A press and release closer than this is a click, not the start of a drag.
constexpr int kClickSlop = 4;
// Labels are drawn only where a grid cell is at least this wide on screen, and never more
// than this many, so a distant crowd of rooms stays readable and quick.
constexpr float kLabelCellPixels = 28.0f;
constexpr int kMaxLabels = 3000;
// Where a cell is this wide on screen, a room's name follows its vnum.
constexpr float kNameCellPixels = 64.0f;
// How near an exit's line a right click must be to take it.
constexpr float kExitPickPixels = 6.0f;
// The least share of its distance a room on screen is ahead of the eye: the view's corners
// lie about 37 degrees off its axis.
constexpr float kLeastDepthShare = 0.75f;
constexpr int kStarCount = 100;
constexpr float kStarDistance = 1000.0f;

const QColor kBackground(13, 15, 28);

struct LineColours {
    static constexpr MapColour twoWay{0.78f, 0.80f, 0.85f};
    static constexpr MapColour oneWay{1.00f, 0.60f, 0.15f};
    static constexpr MapColour bent{1.00f, 0.90f, 0.20f};
    static constexpr MapColour outside{0.95f, 0.25f, 0.30f};
};
constexpr float kSelected[3] = {1.0f, 1.0f, 1.0f};

// Every vertex program below starts with this (see `vertexProgram`): what stands off the level
// shown (Page Up/Down) fades into the backdrop.
const char* const kVertexHeader = R"(#version 330 core
uniform int oneLevel;
uniform float level;
uniform float faint;
uniform vec3 backdrop;
vec3 faded(vec3 shade, float z) {
    return oneLevel == 1 && abs(z - level) > 0.5 ? mix(backdrop, shade, faint) : shade;
}
)";

const char* const kBoxVertexShader = R"(
layout(location = 0) in vec3 corner;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 place;
layout(location = 3) in vec3 colour;
uniform mat4 mvp;
uniform mat3 turn;
uniform float size;
out vec3 shade;
void main() {
    gl_Position = mvp * vec4(place + corner * size, 1.0);
    vec3 facing = normalize(turn * normal);
    vec3 light = normalize(vec3(0.3, 0.5, 1.0));
    shade = faded(colour * (0.35 + 0.65 * max(dot(facing, light), 0.0)), place.z);
})";

const char* const kPointVertexShader = R"(
layout(location = 0) in vec3 place;
layout(location = 1) in vec3 colour;
uniform mat4 mvp;
uniform float pixels; // a box's width on screen, in pixels, one unit in front of the eye
out vec3 shade;
void main() {
    gl_Position = mvp * vec4(place, 1.0);
    gl_PointSize = max(pixels / gl_Position.w, 1.0);
    shade = faded(colour * 0.85, place.z);
})";

const char* const kFlatVertexShader = R"(
layout(location = 0) in vec3 place;
layout(location = 1) in vec3 colour;
uniform mat4 mvp;
out vec3 shade;
void main() {
    gl_Position = mvp * vec4(place, 1.0);
    shade = faded(colour, place.z);
})";

const char* const kFragmentShader = R"(#version 330 core
in vec3 shade;
out vec4 fragment;
void main() {
    fragment = vec4(shade, 1.0);
})";

// A unit cube around the origin: six faces of two triangles, each corner with its normal.
std::vector<float> cubeVertices() {
    std::vector<float> v;
    const float faces[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const auto& n : faces) {
        // Two axes across the face, ordered so the triangles wind counter-clockwise outside.
        QVector3D normal(n[0], n[1], n[2]);
        QVector3D u = std::abs(n[0]) > 0 ? QVector3D(0, 1, 0) : QVector3D(1, 0, 0);
        QVector3D w = QVector3D::crossProduct(normal, u);
        const float corners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
        for (const auto& c : corners) {
            QVector3D p = (normal + u * c[0] + w * c[1]) * 0.5f;
            v.insert(v.end(), {p.x(), p.y(), p.z(), normal.x(), normal.y(), normal.z()});
        }
    }
    return v;
}

void pushPoint(std::vector<float>& out, const MapPoint& p, const MapColour& c) {
    out.insert(out.end(), {p.x, p.y, p.z, c.red, c.green, c.blue});
}

std::optional<MapKey> mapKeyOf(int key) {
    switch (key) {
    case Qt::Key_W:
        return MapKey::W;
    case Qt::Key_S:
        return MapKey::S;
    case Qt::Key_A:
        return MapKey::A;
    case Qt::Key_D:
        return MapKey::D;
    case Qt::Key_E:
        return MapKey::E;
    case Qt::Key_Q:
        return MapKey::Q;
    case Qt::Key_R:
        return MapKey::R;
    case Qt::Key_T:
        return MapKey::T;
    case Qt::Key_Y:
        return MapKey::Y;
    case Qt::Key_U:
        return MapKey::U;
    case Qt::Key_Up:
        return MapKey::Up;
    case Qt::Key_Down:
        return MapKey::Down;
    case Qt::Key_Left:
        return MapKey::Left;
    case Qt::Key_Right:
        return MapKey::Right;
    default:
        return std::nullopt;
    }
}

// Bytes per room in the instance buffer: place and colour.
constexpr int kInstanceStride = 6 * sizeof(float);

// Two float attributes of `count` floats each, interleaved, at locations `first` and next,
// starting `firstByte` into the bound buffer.
void describePair(QOpenGLExtraFunctions& gl, GLuint first, int count, int stride, bool perInstance,
                  std::size_t firstByte = 0) {
    for (GLuint i = 0; i < 2; ++i) {
        gl.glEnableVertexAttribArray(first + i);
        gl.glVertexAttribPointer(
            first + i, count, GL_FLOAT, GL_FALSE, stride,
            reinterpret_cast<const void*>(firstByte + i * count * sizeof(float)));
        if (perInstance)
            gl.glVertexAttribDivisor(first + i, 1);
    }
}

} // namespace

MapView::MapView(const AreaModel& model, QWidget* parent)
    : MapView(model, layoutArea(model), parent) {}

MapView::MapView(const AreaModel& model, const MapLayout& layout, QWidget* parent)
    : QOpenGLWidget(parent) {
    setObjectName(QStringLiteral("mapView"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
    prepare(model, layout);
    camera_ = startCamera();
    focus_ = centre_;
    distance_ = fitDistance_;

    flyTimer_.setInterval(kFrameMs);
    connect(&flyTimer_, &QTimer::timeout, this, [this] {
        stepCamera();
        update();
    });
}

void MapView::showArea(const AreaModel& model, const MapLayout& layout) {
    selected_ = -1;
    prepare(model, layout);
    if (display_.level && (*display_.level < layout_.low.z || *display_.level > layout_.high.z)) {
        display_.level.reset();
        emit levelChanged();
    }
    if (ready_) {
        makeCurrent();
        uploadData();
        doneCurrent();
    }
    update();
}

// What the buffers hold and what Home frames, from the area and where its rooms stand.
void MapView::prepare(const AreaModel& model, const MapLayout& layout) {
    layout_ = layout;
    vnums_.clear();
    names_.clear();
    vnums_.reserve(model.rooms.size());
    names_.reserve(model.rooms.size());
    for (const Room& room : model.rooms) {
        vnums_.push_back(toQString(room.vnum));
        names_.push_back(toQString(room.name).trimmed());
    }
    // The boxes go to the card block by block of the grid, so a close view draws only the
    // blocks it can see.
    chunks_ = chunkRooms(layout_);
    instances_.clear();
    instances_.reserve(model.rooms.size() * 6);
    for (int room : chunks_.rooms) {
        const GridPoint& p = layout_.rooms[static_cast<std::size_t>(room)].place;
        pushPoint(instances_, {float(p.x), float(p.y), float(p.z)},
                  sectorColour(model.rooms[static_cast<std::size_t>(room)].sector));
    }

    // Unit steps first, then the other exits inside the area, the stubs of those leaving it
    // last, so the Y/U switch and leaving out the unit steps from afar only change which run
    // of points is drawn.
    lines_.clear();
    for (int pass = 0; pass < 3; ++pass) {
        for (const MapExit& exit : layout_.exits) {
            const int passOfExit = exit.route == ExitRoute::Straight    ? 0
                                   : exit.route == ExitRoute::OutOfArea ? 2
                                                                        : 1;
            if (passOfExit != pass)
                continue;
            const bool outside = pass == 2;
            // An exit and its way back draw the same line: once is enough.
            if (!outside && !exit.oneWay && exit.toRoom < exit.fromRoom)
                continue;
            const MapColour colour = outside                         ? LineColours::outside
                                     : exit.route == ExitRoute::Bent ? LineColours::bent
                                     : exit.oneWay                   ? LineColours::oneWay
                                                                     : LineColours::twoWay;
            const std::vector<MapPoint> route = exitRoute(layout_, exit);
            for (std::size_t i = 1; i < route.size(); ++i) {
                pushPoint(lines_, route[i - 1], colour);
                pushPoint(lines_, route[i], colour);
            }
        }
        if (pass == 0)
            unitLinePoints_ = static_cast<int>(lines_.size() / 6);
        if (pass == 1)
            insideLinePoints_ = static_cast<int>(lines_.size() / 6);
    }

    if (!layout_.rooms.empty()) {
        const GridPoint& low = layout_.low;
        const GridPoint& high = layout_.high;
        centre_ = QVector3D(low.x + high.x, low.y + high.y, low.z + high.z) / 2.0f;
        const float across = std::max(high.x - low.x, high.y - low.y) + 2.0f;
        const float halfAngle = qDegreesToRadians(kFieldOfView / 2);
        // Far enough back to see the whole plan, and above its highest floor.
        fitDistance_ = across / 2 / std::tan(halfAngle) + (high.z - low.z) / 2.0f + 1.0f;
        radius_ = QVector3D(high.x - low.x, high.y - low.y, high.z - low.z).length() / 2 + 1;
    }
}

MapView::~MapView() {
    releaseGl();
}

// The context goes with the window (or when the widget moves to another one); what was made
// in it goes first, and initializeGL makes it again in the next context.
void MapView::releaseGl() {
    if (!boxProgram_)
        return;
    makeCurrent();
    boxArray_.destroy();
    pointArray_.destroy();
    lineArray_.destroy();
    starArray_.destroy();
    cubeBuffer_.destroy();
    instanceBuffer_.destroy();
    lineBuffer_.destroy();
    starBuffer_.destroy();
    boxProgram_.reset();
    lineProgram_.reset();
    pointProgram_.reset();
    ready_ = false;
    doneCurrent();
}

void MapView::initializeGL() {
    initializeOpenGLFunctions();
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &MapView::releaseGl,
            Qt::UniqueConnection);
    boxProgram_ = std::make_unique<QOpenGLShaderProgram>();
    lineProgram_ = std::make_unique<QOpenGLShaderProgram>();
    pointProgram_ = std::make_unique<QOpenGLShaderProgram>();
    if (!buildPrograms()) {
        const QString log = boxProgram_->log() + lineProgram_->log() + pointProgram_->log();
        // Said once the window is up, not from inside the paint machinery.
        QMetaObject::invokeMethod(
            this, [this, log] { emit failed(log); }, Qt::QueuedConnection);
        return;
    }
    uploadBoxes();
    uploadLines();
    uploadStars();
    ready_ = true;
}

bool MapView::buildPrograms() {
    auto vertexProgram = [](const char* body) { return QByteArray(kVertexHeader) + body; };
    return boxProgram_->addShaderFromSourceCode(QOpenGLShader::Vertex,
                                                vertexProgram(kBoxVertexShader)) &&
           boxProgram_->addShaderFromSourceCode(QOpenGLShader::Fragment, kFragmentShader) &&
           boxProgram_->link() &&
           lineProgram_->addShaderFromSourceCode(QOpenGLShader::Vertex,
                                                 vertexProgram(kFlatVertexShader)) &&
           lineProgram_->addShaderFromSourceCode(QOpenGLShader::Fragment, kFragmentShader) &&
           lineProgram_->link() &&
           pointProgram_->addShaderFromSourceCode(QOpenGLShader::Vertex,
                                                  vertexProgram(kPointVertexShader)) &&
           pointProgram_->addShaderFromSourceCode(QOpenGLShader::Fragment, kFragmentShader) &&
           pointProgram_->link();
}

void MapView::uploadBoxes() {
    const std::vector<float> cube = cubeVertices();
    constexpr int stride = kInstanceStride;
    boxArray_.create();
    boxArray_.bind();
    cubeBuffer_.create();
    cubeBuffer_.bind();
    cubeBuffer_.allocate(cube.data(), static_cast<int>(cube.size() * sizeof(float)));
    describePair(*this, 0, 3, stride, false);
    instanceBuffer_.create();
    instanceBuffer_.bind();
    allocateInstances();
    describePair(*this, 2, 3, stride, true);
    boxArray_.release();

    // The same places and colours, one point per room, for rooms seen from afar.
    pointArray_.create();
    pointArray_.bind();
    instanceBuffer_.bind();
    describePair(*this, 0, 3, stride, false);
    pointArray_.release();
}

// With the instance buffer bound: the rooms' places and colours, the selected one white.
void MapView::allocateInstances() {
    instanceBuffer_.allocate(instances_.data(),
                             static_cast<int>(instances_.size() * sizeof(float)));
    if (selected_ >= 0)
        writeInstanceColour(selected_, kSelected);
}

void MapView::uploadLines() {
    lineArray_.create();
    lineArray_.bind();
    lineBuffer_.create();
    lineBuffer_.bind();
    lineBuffer_.allocate(lines_.data(), static_cast<int>(lines_.size() * sizeof(float)));
    describePair(*this, 0, 3, 6 * sizeof(float), false);
    lineArray_.release();
}

// After an edit: the same buffers take the new data, so the arrays that read them stand.
void MapView::uploadData() {
    instanceBuffer_.bind();
    allocateInstances();
    instanceBuffer_.release();
    lineBuffer_.bind();
    lineBuffer_.allocate(lines_.data(), static_cast<int>(lines_.size() * sizeof(float)));
    lineBuffer_.release();
}

// The backdrop: a hundred stars, fixed, far around the eye.
void MapView::uploadStars() {
    std::vector<float> stars;
    std::uint32_t seed = 15;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * 2 - 1;
    };
    for (int i = 0; i < kStarCount; ++i) {
        QVector3D direction;
        do
            direction = QVector3D(next(), next(), next());
        while (direction.lengthSquared() > 1 || direction.lengthSquared() < 0.01f);
        const QVector3D p = direction.normalized() * kStarDistance;
        const float glow = 0.45f + 0.5f * (next() + 1) / 2;
        pushPoint(stars, {p.x(), p.y(), p.z()}, {glow, glow, glow * 1.05f});
    }
    starArray_.create();
    starArray_.bind();
    starBuffer_.create();
    starBuffer_.bind();
    starBuffer_.allocate(stars.data(), static_cast<int>(stars.size() * sizeof(float)));
    describePair(*this, 0, 3, 6 * sizeof(float), false);
    starArray_.release();
}

float MapView::farPlane() const {
    return std::max(kFarPlane, 3 * (std::abs(eyeDistance()) + radius_));
}

float MapView::nearPlane() const {
    // A depth buffer tells apart about a hundred thousand steps between near and far.
    return std::max(kNearPlane, farPlane() / 100000);
}

QMatrix4x4 MapView::projection() const {
    QMatrix4x4 m;
    m.perspective(kFieldOfView, float(std::max(width(), 1)) / float(std::max(height(), 1)),
                  nearPlane(), farPlane());
    return m;
}

// The camera's place and turns, applied to the focus straight in front of the eye.
QMatrix4x4 MapView::view() const {
    QMatrix4x4 m;
    m.translate(camera_.x, camera_.y, camera_.z - distance_);
    m.rotate(camera_.rotX, 1, 0, 0);
    m.rotate(camera_.rotY, 0, 1, 0);
    m.translate(-focus_);
    return m;
}

void MapView::setLevelUniforms(QOpenGLShaderProgram& program, bool levels) {
    program.setUniformValue("oneLevel", levels && display_.level ? 1 : 0);
    program.setUniformValue("level", float(display_.level.value_or(0)));
    program.setUniformValue("faint", kFaint);
    program.setUniformValue(
        "backdrop", QVector3D(kBackground.redF(), kBackground.greenF(), kBackground.blueF()));
}

void MapView::frameArea() {
    camera_ = startCamera();
    focus_ = centre_;
    distance_ = fitDistance_;
    update();
}

void MapView::frameSelectedRoom() {
    if (selected_ < 0) {
        emit notice(QStringLiteral("Click a room first: F brings it in front of the eye."));
        return;
    }
    const GridPoint& p = layout_.rooms[static_cast<std::size_t>(selected_)].place;
    focus_ = QVector3D(p.x, p.y, p.z);
    distance_ = kRoomFrameDistance;
    camera_.x = camera_.y = camera_.z = 0;
    if (display_.level && *display_.level != p.z) {
        display_.level = p.z;
        emit levelChanged();
    }
    update();
}

void MapView::paintGL() {
    glClearColor(kBackground.redF(), kBackground.greenF(), kBackground.blueF(), 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!ready_)
        return;

    const QMatrix4x4 turnOnly = [this] {
        QMatrix4x4 m;
        m.rotate(camera_.rotX, 1, 0, 0);
        m.rotate(camera_.rotY, 0, 1, 0);
        return m;
    }();
    const QMatrix4x4 view = this->view();
    const QMatrix4x4 mvp = projection() * view;

    lineProgram_->bind();
    glDisable(GL_DEPTH_TEST);
    setLevelUniforms(*lineProgram_, false);
    lineProgram_->setUniformValue("mvp", projection() * turnOnly);
    starArray_.bind();
    glDrawArrays(GL_POINTS, 0, kStarCount);
    starArray_.release();

    // From afar, where rooms are points, a unit step would be a pixel or two between them and
    // is left out; the lines that stand out (bent, long, one-way, leaving the area) stay.
    const float nearestCell = largestCellPixels();
    const bool afar = nearestCell < MapView::kPointCellPixels;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    setLevelUniforms(*lineProgram_, true);
    lineProgram_->setUniformValue("mvp", mvp);
    lineArray_.bind();
    const int firstLinePoint = afar ? unitLinePoints_ : 0;
    const int linePoints =
        display_.outsideExits ? static_cast<int>(lines_.size() / 6) : insideLinePoints_;
    glDrawArrays(GL_LINES, firstLinePoint, linePoints - firstLinePoint);
    lineArray_.release();
    lineProgram_->release();

    const auto roomCount = static_cast<GLsizei>(layout_.rooms.size());
    boxesDrawn_ = 0;
    if (afar) {
        pointProgram_->bind();
        pointProgram_->setUniformValue("mvp", mvp);
        pointProgram_->setUniformValue("pixels", kRoomBoxSize * pixelsPerUnitAtOne());
        setLevelUniforms(*pointProgram_, true);
        glEnable(GL_PROGRAM_POINT_SIZE);
        pointArray_.bind();
        glDrawArrays(GL_POINTS, 0, roomCount);
        pointArray_.release();
        glDisable(GL_PROGRAM_POINT_SIZE);
        pointProgram_->release();
    } else {
        boxProgram_->bind();
        boxProgram_->setUniformValue("mvp", mvp);
        boxProgram_->setUniformValue("turn", view.normalMatrix());
        boxProgram_->setUniformValue("size", kRoomBoxSize);
        setLevelUniforms(*boxProgram_, true);
        // The faces turned away are hidden by the ones in front: half the work to leave out.
        glEnable(GL_CULL_FACE);
        boxArray_.bind();
        instanceBuffer_.bind();
        std::array<float, 16> matrix;
        std::copy_n(mvp.constData(), 16, matrix.begin());
        for (const SlotRun& run : visibleRuns(chunks_, matrix, kRoomBoxSize / 2)) {
            describePair(*this, 2, 3, kInstanceStride, true, run.first * kInstanceStride);
            glDrawArraysInstanced(GL_TRIANGLES, 0, 36, static_cast<GLsizei>(run.count));
            boxesDrawn_ += static_cast<int>(run.count);
        }
        instanceBuffer_.release();
        boxArray_.release();
        glDisable(GL_CULL_FACE);
        boxProgram_->release();
    }
    glDisable(GL_DEPTH_TEST);

    // No label can be wide enough when no cell is: the painter is not even started.
    if (display_.labels && nearestCell >= kLabelCellPixels)
        drawLabels();
    if (linkFrom_ >= 0 && linking_) {
        // The line a drag from a room draws to the cursor, to the room it will link.
        if (const auto start = roomOnScreen(linkFrom_)) {
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(QColor(255, 230, 90), 2, Qt::DashLine));
            painter.drawLine(*start, linkTo_);
        }
    }
}

float MapView::pixelsPerUnitAtOne() const {
    return float(height()) / (2 * std::tan(qDegreesToRadians(kFieldOfView / 2)));
}

// The widest a grid cell can be on screen: at the point of the area's box nearest the eye.
float MapView::largestCellPixels() const {
    const QVector3D eye = view().inverted().map(QVector3D(0, 0, 0));
    const GridPoint& low = layout_.low;
    const GridPoint& high = layout_.high;
    auto outside = [](float at, int from, int to) {
        return std::max({from - 0.5f - at, at - (to + 0.5f), 0.0f});
    };
    const float distance =
        QVector3D(outside(eye.x(), low.x, high.x), outside(eye.y(), low.y, high.y),
                  outside(eye.z(), low.z, high.z))
            .length() *
        kLeastDepthShare;
    if (distance <= nearPlane())
        return std::numeric_limits<float>::max();
    return pixelsPerUnitAtOne() / distance;
}

void MapView::drawLabels() {
    const QMatrix4x4 mvp = projection() * view();
    const float pixelsPerUnitAtOne = this->pixelsPerUnitAtOne();
    // The labels are painted into an image by the raster engine and the image drawn over the
    // view at once: painting each label straight onto the OpenGL surface costs a draw call a
    // label, which made a close view of a large area crawl under a software renderer.
    const qreal ratio = devicePixelRatioF();
    QImage labels(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    labels.setDevicePixelRatio(ratio);
    labels.fill(Qt::transparent);
    QPainter painter(&labels);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(9);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    LabelPlacement placement;
    int drawn = 0;
    for (std::size_t i = 0; i < layout_.rooms.size() && drawn < kMaxLabels; ++i) {
        const GridPoint& p = layout_.rooms[i].place;
        if (display_.level && p.z != *display_.level)
            continue;
        const QVector4D clip = mvp * QVector4D(p.x, p.y, p.z + kRoomBoxSize / 2, 1);
        if (clip.w() < nearPlane() || pixelsPerUnitAtOne / clip.w() < kLabelCellPixels)
            continue;
        const QVector3D ndc = clip.toVector3DAffine();
        if (std::abs(ndc.x()) > 1.1f || std::abs(ndc.y()) > 1.1f)
            continue;
        const QPointF at((ndc.x() + 1) / 2 * width(), (1 - ndc.y()) / 2 * height());
        // Close enough, the room's name follows its vnum, cut to the width of its cell.
        const float cellPixels = pixelsPerUnitAtOne / clip.w();
        const QString text =
            cellPixels < kNameCellPixels || names_[i].isEmpty()
                ? vnums_[i]
                : metrics.elidedText(vnums_[i] + QLatin1Char(' ') + names_[i], Qt::ElideRight,
                                     static_cast<int>(cellPixels * 0.95f));
        QRectF box(0, 0, metrics.horizontalAdvance(text) + 4, metrics.height());
        box.moveCenter(at);
        // Labels of rooms side by side would run into one number: one of them is enough.
        if (!placement.place({box.x() - 1, box.y(), box.width() + 2, box.height()}))
            continue;
        painter.fillRect(box, QColor(0, 0, 0, 150));
        painter.setPen(Qt::white);
        painter.drawText(box, Qt::AlignCenter, text);
        ++drawn;
    }
    painter.end();
    if (drawn > 0)
        QPainter(this).drawImage(QPointF(0, 0), labels);
}

std::optional<QPointF> MapView::roomOnScreen(int room) const {
    const GridPoint& p = layout_.rooms.at(static_cast<std::size_t>(room)).place;
    return pointOnScreen(QVector3D(p.x, p.y, p.z + kRoomBoxSize / 2));
}

std::optional<QPointF> MapView::pointOnScreen(const QVector3D& point) const {
    const QVector4D clip = projection() * view() * QVector4D(point, 1);
    if (clip.w() < nearPlane())
        return std::nullopt;
    const QVector3D ndc = clip.toVector3DAffine();
    return QPointF((ndc.x() + 1) / 2 * width(), (1 - ndc.y()) / 2 * height());
}

QRectF MapView::roomBoxOnScreen(int room) const {
    const GridPoint& p = layout_.rooms.at(static_cast<std::size_t>(room)).place;
    const QMatrix4x4 mvp = projection() * view();
    const float half = kRoomBoxSize / 2;
    qreal left = 0, right = 0, top = 0, bottom = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const QVector3D at(p.x + (corner & 1 ? half : -half), p.y + (corner & 2 ? half : -half),
                           p.z + (corner & 4 ? half : -half));
        const QVector3D ndc = mvp.map(at);
        const qreal x = (ndc.x() + 1) / 2 * width();
        const qreal y = (1 - ndc.y()) / 2 * height();
        left = corner == 0 ? x : std::min(left, x);
        right = corner == 0 ? x : std::max(right, x);
        top = corner == 0 ? y : std::min(top, y);
        bottom = corner == 0 ? y : std::max(bottom, y);
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

int MapView::roomAt(const QPointF& point) const {
    const QMatrix4x4 inverse = (projection() * view()).inverted();
    const float x = float(2 * point.x() / std::max(width(), 1) - 1);
    const float y = float(1 - 2 * point.y() / std::max(height(), 1));
    const QVector3D nearPoint = inverse.map(QVector3D(x, y, -1));
    const QVector3D farPoint = inverse.map(QVector3D(x, y, 1));
    const QVector3D direction = farPoint - nearPoint;
    return pickRoom(layout_,
                    {{nearPoint.x(), nearPoint.y(), nearPoint.z()},
                     {direction.x(), direction.y(), direction.z()}},
                    display_.level);
}

void MapView::setSelectedRoom(int room) {
    if (room == selected_)
        return;
    const int old = selected_;
    selected_ = room;
    if (ready_) {
        makeCurrent();
        instanceBuffer_.bind();
        if (old >= 0)
            writeInstanceColour(old,
                                &instances_[chunks_.slotOf[static_cast<std::size_t>(old)] * 6 + 3]);
        if (room >= 0)
            writeInstanceColour(room, kSelected);
        instanceBuffer_.release();
        doneCurrent();
    }
    update();
}

// With the instance buffer bound.
void MapView::writeInstanceColour(int room, const float* colour) {
    instanceBuffer_.write(
        static_cast<int>((chunks_.slotOf[static_cast<std::size_t>(room)] * 6 + 3) * sizeof(float)),
        colour, 3 * sizeof(float));
}

void MapView::stepCamera() {
    const double seconds = heldClock_.isValid() ? heldClock_.restart() / 1000.0 : 0;
    advanceCamera(camera_, keys_, seconds, eyeDistance());
    if (!keys_.any())
        flyTimer_.stop();
}

std::optional<int> MapView::digDirectionOf(int key) {
    switch (key) {
    case Qt::Key_W:
        return 0;
    case Qt::Key_D:
        return 1;
    case Qt::Key_S:
        return 2;
    case Qt::Key_A:
        return 3;
    case Qt::Key_E:
        return 4;
    case Qt::Key_Q:
        return 5;
    default:
        return std::nullopt;
    }
}

void MapView::keyPressEvent(QKeyEvent* event) {
    // With Shift held the keys build instead of fly: Shift+W digs north, and so on.
    if (event->modifiers() & Qt::ShiftModifier) {
        const std::optional<int> direction = digDirectionOf(event->key());
        if (direction && !event->isAutoRepeat())
            emit digRequested(*direction);
        if (direction || mapKeyOf(event->key()))
            return;
    }
    switch (event->key()) {
    case Qt::Key_F2:
        emit renameRequested();
        return;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        if (layout_.rooms.empty())
            return;
        // The first press shows the level of the selected room, or of the area's first room.
        const int room = selected_ >= 0 ? selected_ : 0;
        stepLevel(display_, event->key() == Qt::Key_PageUp ? 1 : -1, layout_.low.z, layout_.high.z,
                  layout_.rooms[static_cast<std::size_t>(room)].place.z);
        emit levelChanged();
        update();
        return;
    }
    case Qt::Key_Home:
        frameArea();
        return;
    case Qt::Key_F:
        frameSelectedRoom();
        return;
    default:
        break;
    }
    const std::optional<MapKey> key = mapKeyOf(event->key());
    if (!key) {
        QOpenGLWidget::keyPressEvent(event);
        return;
    }
    if (event->isAutoRepeat())
        return;
    if (applySwitchKey(display_, *key)) {
        update();
        return;
    }
    stepCamera(); // keys held until now move by their own time
    keys_.press(*key);
    heldClock_.restart();
    if (!flyTimer_.isActive())
        flyTimer_.start();
}

void MapView::keyReleaseEvent(QKeyEvent* event) {
    const std::optional<MapKey> key = mapKeyOf(event->key());
    if (!key || event->isAutoRepeat()) {
        QOpenGLWidget::keyReleaseEvent(event);
        return;
    }
    stepCamera();
    keys_.release(*key);
    update();
}

void MapView::focusOutEvent(QFocusEvent* event) {
    // A key let go in another window never reaches this one; stop rather than fly on.
    stepCamera();
    keys_.releaseAll();
    flyTimer_.stop();
    QOpenGLWidget::focusOutEvent(event);
}

void MapView::mousePressEvent(QMouseEvent* event) {
    setFocus();
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::RightButton) {
        dragging_ = true;
        lastDrag_ = at;
        rightStart_ = at;
    } else if (event->button() == Qt::LeftButton) {
        clickStart_ = at;
        // A drag that starts on a room draws a link from it.
        linkFrom_ = roomAt(at);
        linking_ = false;
    }
}

void MapView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint now = event->position().toPoint();
    if (linkFrom_ >= 0 && (event->buttons() & Qt::LeftButton)) {
        linking_ = linking_ || (now - clickStart_).manhattanLength() > kClickSlop;
        linkTo_ = now;
        if (linking_)
            update();
        return;
    }
    if (!dragging_)
        return;
    applyDrag(camera_, now.x() - lastDrag_.x(), now.y() - lastDrag_.y());
    lastDrag_ = now;
    update();
}

void MapView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::RightButton) {
        dragging_ = false;
        // A press let go where it was made is a click: the menu of what is under it.
        if ((at - rightStart_).manhattanLength() > kClickSlop)
            return;
        const QPoint global = mapToGlobal(at);
        if (const int room = roomAt(at); room >= 0)
            emit roomMenuRequested(room, global);
        else if (const int exit = exitAt(at); exit >= 0)
            emit exitRightClicked(exit);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    const int from = linkFrom_;
    const bool linking = linking_;
    linkFrom_ = -1;
    linking_ = false;
    if (linking) {
        update();
        const int to = roomAt(at);
        if (to >= 0 && to != from)
            emit linkRequested(from, to);
        return;
    }
    if ((at - clickStart_).manhattanLength() > kClickSlop)
        return;
    const int room = roomAt(at);
    if (room >= 0)
        emit roomClicked(room);
}

void MapView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const int room = roomAt(event->position().toPoint());
    if (room >= 0)
        emit roomActivated(room);
}

int MapView::exitAt(const QPointF& point) const {
    const QMatrix4x4 mvp = projection() * view();
    std::array<float, 16> matrix;
    std::copy_n(mvp.constData(), 16, matrix.begin());
    return pickExit(layout_, matrix, {float(width()), float(height())},
                    {float(point.x()), float(point.y())}, kExitPickPixels, display_.outsideExits,
                    display_.level);
}

void MapView::wheelEvent(QWheelEvent* event) {
    applyWheel(camera_, event->angleDelta().y(), eyeDistance());
    update();
    event->accept();
}

} // namespace area
