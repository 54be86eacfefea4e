#include "gui/map/MapWindow.h"

#include "core/Session.h"
#include "gui/base/Interaction.h"
#include "gui/base/Shell.h"
#include "gui/base/TextConvert.h"
#include "gui/map/ImageFileName.h"
#include "gui/map/MapView.h"
#include "gui/map/OpenGlSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace area {

namespace {
const QString kCaption = QStringLiteral("Area Map");
constexpr int kViewWidth = 640;
constexpr int kViewHeight = 480;
} // namespace

MapWindow::MapWindow(Shell& shell, QWidget* parent) : QWidget(parent, Qt::Window), shell_(shell) {
    setObjectName(QStringLiteral("mapWindow"));
    setWindowTitle(kCaption);
    setAttribute(Qt::WA_DeleteOnClose);

    view_ = new MapView(shell.session().model, this);
    view_->setFormat(mapSurfaceFormat());
    view_->setMinimumSize(160, 120);

    auto* failure = new QLabel(this);
    failure->setObjectName(QStringLiteral("mapFailure"));
    failure->setAlignment(Qt::AlignCenter);
    failure->setWordWrap(true);

    roomLabel_ = new QLabel(
        QStringLiteral("Click a room to show it in the room editor. W/S/A/D/E/Q and the arrows "
                       "fly, the wheel zooms, a right drag turns; Page Up/Down one level, Home "
                       "the whole area, F the selected room; R/T vnums, Y/U exits leaving the "
                       "area."),
        this);
    roomLabel_->setObjectName(QStringLiteral("mapRoomLabel"));
    roomLabel_->setWordWrap(true);
    levelLabel_ = new QLabel(this);
    levelLabel_->setObjectName(QStringLiteral("mapLevelLabel"));
    saveImage_ = new QPushButton(QStringLiteral("Save image"), this);
    saveImage_->setObjectName(QStringLiteral("mapSaveImage"));
    saveImage_->setFocusPolicy(Qt::NoFocus); // keys belong to the map

    auto* host = new QWidget(this);
    stack_ = new QStackedLayout(host);
    stack_->addWidget(view_);
    stack_->addWidget(failure);

    auto* bar = new QHBoxLayout;
    bar->addWidget(roomLabel_, 1);
    bar->addWidget(levelLabel_);
    bar->addWidget(saveImage_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->addWidget(host, 1);
    layout->addLayout(bar);
    bar->setContentsMargins(6, 0, 6, 0);

    connect(view_, &MapView::roomClicked, this, &MapWindow::showRoom);
    connect(view_, &MapView::failed, this, &MapWindow::showFailure);
    connect(saveImage_, &QPushButton::clicked, this, &MapWindow::saveImage);
    connect(view_, &MapView::levelChanged, this, &MapWindow::showLevel);
    connect(view_, &MapView::notice, roomLabel_, &QLabel::setText);
    showLevel();

    resize(kViewWidth, kViewHeight + bar->sizeHint().height() + 6);
    view_->setFocus();
}

void MapWindow::showRoom(int room) {
    view_->setSelectedRoom(room);
    const QString vnum = view_->vnum(room);
    // The area may have changed since the map was drawn; the room is found again by vnum.
    const AreaModel& model = shell_.session().model;
    const std::string key = toBytes(vnum);
    const Room* found = nullptr;
    for (const Room& candidate : model.rooms)
        if (candidate.vnum == key) {
            found = &candidate;
            break;
        }
    if (!found) {
        roomLabel_->setText(QStringLiteral("%1 (no longer in the area)").arg(vnum));
        return;
    }
    roomLabel_->setText(QStringLiteral("%1: %2").arg(vnum, toQString(found->name)));
    shell_.session().roomJumpTarget = key;
    shell_.showPanel(PanelKind::Rooms);
}

void MapWindow::showLevel() {
    const std::optional<int> level = view_->display().level;
    const MapLayout& layout = view_->layout();
    if (!level)
        levelLabel_->setText(
            layout.low.z == layout.high.z
                ? QString()
                : QStringLiteral("All levels (%1 to %2)").arg(layout.low.z).arg(layout.high.z));
    else
        levelLabel_->setText(QStringLiteral("Level %1 of %2 to %3")
                                 .arg(*level)
                                 .arg(layout.low.z)
                                 .arg(layout.high.z));
}

void MapWindow::keyPressEvent(QKeyEvent* event) {
    // Keys the map does not use come here; Escape closes the window as in a dialog.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MapWindow::showFailure(const QString& reason) {
    auto* failure = findChild<QLabel*>(QStringLiteral("mapFailure"));
    failure->setText(QStringLiteral("The map cannot be drawn on this display.\n\n%1").arg(reason));
    stack_->setCurrentWidget(failure);
    saveImage_->setEnabled(false);
}

void MapWindow::saveImage() {
    const QImage image = view_->grabFramebuffer();
    const QString chosen = shell_.interaction().saveFileName(
        QStringLiteral("Save image"), imageStartPath(shell_.currentFile()),
        QStringLiteral("PNG Images (*.png);;All Files (*)"), QStringLiteral("png"));
    if (chosen.isEmpty())
        return;
    const ImageFileChoice choice = imageFileFor(chosen);
    if (!choice.refusal.isEmpty()) {
        shell_.interaction().message(choice.refusal, QStringLiteral("Error!"));
        return;
    }
    const QString& path = choice.path;
    if (choice.suffixAdded && QFileInfo::exists(path) &&
        shell_.interaction().question(
            QStringLiteral("%1 already exists.\nDo you want to replace it?")
                .arg(QDir::toNativeSeparators(path)),
            QStringLiteral("Save image"), Interaction::Buttons::YesNo) != Interaction::Answer::Yes)
        return;
    // Through a file beside the target, so a failed save leaves an older image whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
        const QString reason = file.errorString().isEmpty() || file.error() == QFileDevice::NoError
                                   ? QStringLiteral("The image could not be written.")
                                   : file.errorString();
        shell_.interaction().message(
            QStringLiteral("Could not save %1:\n%2").arg(QDir::toNativeSeparators(path), reason),
            QStringLiteral("Error!"));
    }
}

MapWindow* openAreaMap(Shell& shell, QWidget* owner) {
    shell.storePendingEdits(); // names and exits typed a moment ago belong on the map
    const auto& rooms = shell.session().model.rooms;
    if (rooms.empty() || (rooms.size() == 1 && rooms.front().vnum == kPlaceholderRoomVnum)) {
        shell.interaction().message(QStringLiteral("No area to view"), kCaption);
        return nullptr;
    }
    const QString problem = openGlProblem();
    if (!problem.isEmpty()) {
        shell.interaction().message(
            QStringLiteral("The area map needs OpenGL 3.3. %1").arg(problem), kCaption);
        return nullptr;
    }
    // Every opening lays the area out afresh with the camera back at its start.
    for (MapWindow* old : owner->findChildren<MapWindow*>(Qt::FindDirectChildrenOnly)) {
        old->hide();
        old->deleteLater();
    }
    auto* window = new MapWindow(shell, owner);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace area
