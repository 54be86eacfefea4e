/*
 * Lays out the six exit directions as a compass on a five-by-five grid around a drawn rose. Each
 * direction has a radio button and a sunken label showing the destination vnum. The three command
 * buttons are exposed for the room panel to connect. pickedDirection reports the checked radio by
 * index, and showExits fills the labels from a room's exits. The commands and the radios are
 * enabled separately, so a panel can leave direction picking on while the commands are off.
 */
#include "gui/editors/rooms/DoorsGroup.h"

#include "core/editing/DoorEditing.h"
#include "gui/base/FieldText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace area {

namespace {

// The rose in the middle of the compass: the four points of the compass plus the up and down
// diagonals, so the labels around it read as directions at a glance.
class CompassRose : public QWidget {
  public:
    explicit CompassRose(QWidget* parent) : QWidget(parent) { setFixedSize(36, 36); }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPointF c = rect().center();
        // The radius leaves a two-pixel margin: with the fixed width of 36, r = 16.
        const double r = width() / 2.0 - 2;
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1.5));
        painter.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
        painter.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
        painter.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DashLine));
        // A dashed diagonal from lower left to upper right, at 0.7 of the radius, pointing toward
        // the down and up labels at those corners of the grid.
        painter.drawLine(QPointF(c.x() - r * 0.7, c.y() + r * 0.7),
                         QPointF(c.x() + r * 0.7, c.y() - r * 0.7));
        painter.setBrush(palette().color(QPalette::Highlight));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(c, 3, 3);
    }
};

// These are untranslated keys used only in object names. Direction d must name the same point here
// as in kDirectionNames.
constexpr const char* kDirectionKeys[kDirectionCount] = {"North", "East", "South",
                                                         "West",  "Up",   "Down"};

} // namespace

DoorsGroup::DoorsGroup(QWidget* parent) : QGroupBox(tr("Doors"), parent) {
    setObjectName("doorsGroup");
    for (int d = 0; d < kDirectionCount; ++d) {
        auto* radio = new QRadioButton(tr(kDirectionNames[d]), this);
        radio->setObjectName(QString("direction%1").arg(kDirectionKeys[d]));
        directions_[d] = radio;
        auto* label = new QLabel(this);
        label->setObjectName(QString("compass%1").arg(kDirectionKeys[d]));
        label->setFrameShape(QFrame::StyledPanel);
        label->setFrameShadow(QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumWidth(64);
        label->setToolTip(tr("Destination to the %1").arg(tr(kDirectionNames[d]).toLower()));
        destinations_[d] = label;
    }
    // The grid code assumes that direction indices 0 to 5 run north, east, south, west, up and
    // down, the same order as kDirectionKeys.
    enum { N, E, S, W, U, D };
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    // Each destination sits one step further out than its radio. North's is above, south's below,
    // west's to the left and east's to the right. Up takes column 4 of the top rows and down takes
    // column 0 of the bottom rows.
    grid->addWidget(destinations_[N], 0, 2, Qt::AlignCenter);
    grid->addWidget(destinations_[U], 0, 4, Qt::AlignCenter);
    grid->addWidget(directions_[N], 1, 2, Qt::AlignCenter);
    grid->addWidget(directions_[U], 1, 4, Qt::AlignCenter);
    grid->addWidget(destinations_[W], 2, 0, Qt::AlignCenter);
    grid->addWidget(directions_[W], 2, 1, Qt::AlignCenter);
    grid->addWidget(new CompassRose(this), 2, 2, Qt::AlignCenter);
    grid->addWidget(directions_[E], 2, 3, Qt::AlignCenter);
    grid->addWidget(destinations_[E], 2, 4, Qt::AlignCenter);
    grid->addWidget(directions_[D], 3, 0, Qt::AlignCenter);
    grid->addWidget(directions_[S], 3, 2, Qt::AlignCenter);
    grid->addWidget(destinations_[D], 4, 0, Qt::AlignCenter);
    grid->addWidget(destinations_[S], 4, 2, Qt::AlignCenter);

    createEdit_ = new QPushButton(tr("Create/edit"), this);
    createEdit_->setObjectName("createEditDoor");
    remove_ = new QPushButton(tr("Remove"), this);
    remove_->setObjectName("removeDoor");
    quickExits_ = new QPushButton(tr("Quick exits"), this);
    quickExits_->setObjectName("quickExits");
    quickExits_->setToolTip(tr("Link this direction to the room in the vnum field, both ways"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(createEdit_);
    buttons->addWidget(remove_);
    buttons->addWidget(quickExits_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

// Radios that share a parent are auto-exclusive in Qt, so at most one is checked. Before the first
// pick none is, and the result is -1.
int DoorsGroup::pickedDirection() const {
    for (int d = 0; d < kDirectionCount; ++d) {
        if (directions_[d]->isChecked())
            return d;
    }
    return -1;
}

void DoorsGroup::showExits(const Room* room) {
    for (int d = 0; d < kDirectionCount; ++d)
        destinations_[d]->setText(room ? fieldText(room->exits[d].toRoom) : QString());
}

// This touches only the three command buttons; the direction radios have their own switch.
void DoorsGroup::setCommandsEnabled(bool enabled) {
    createEdit_->setEnabled(enabled);
    remove_->setEnabled(enabled);
    quickExits_->setEnabled(enabled);
}

} // namespace area

namespace area {

// Enables or disables all six direction radios together, leaving the commands as they are.
void DoorsGroup::setDirectionsEnabled(bool enabled) {
    for (QRadioButton* radio : directions_)
        radio->setEnabled(enabled);
}

} // namespace area
