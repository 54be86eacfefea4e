/*
 * Asks which way an exit leads between two rooms that are not adjacent on the map. It shows one
 * radio button per direction in a button group whose ids are the direction numbers. direction()
 * reads back the checked id.
 */
#include "gui/map/LinkDirectionDialog.h"

#include "core/model/Directions.h"
#include "gui/widgets/OkCancelRow.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace area {

LinkDirectionDialog::LinkDirectionDialog(const QString& from, const QString& to, int suggested,
                                         QWidget* parent)
    : QDialog(parent), directions_(new QButtonGroup(this)) {
    setObjectName(QStringLiteral("linkDirectionDialog"));
    setWindowTitle(QStringLiteral("Link"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QStringLiteral("%1 and %2 are not one step apart on the map. Which way does the exit "
                       "from %1 lead?")
            .arg(from, to),
        this));
    auto* grid = new QGridLayout;
    for (int d = 0; d < kDirectionCount; ++d) {
        const QString title = QString::fromLatin1(kDirectionTitles[static_cast<std::size_t>(d)]);
        // The title serves both as the button text, with a mnemonic on its first letter, and as
        // the object name after "link".
        auto* button = new QRadioButton(QStringLiteral("&") + title, this);
        button->setObjectName(QStringLiteral("link") + title);
        directions_->addButton(button, d);
        // Buttons fill two columns in direction order: direction d goes to row d / 2 and column d
        // % 2, so directions 0 and 1 share the first row and direction 4 lands in row 2, column 0.
        grid->addWidget(button, d / 2, d % 2);
    }
    // A suggestion that is no direction falls back to direction 0, so a button is checked from the
    // start. Without a checked button, checkedId would return -1.
    if (QAbstractButton* picked = directions_->button(isDirection(suggested) ? suggested : 0))
        picked->setChecked(true);
    layout->addLayout(grid);
    layout->addWidget(
        new OkCancelRow(this, QStringLiteral("okButton"), QStringLiteral("cancelButton")));
}

int LinkDirectionDialog::direction() const {
    return directions_->checkedId();
}

} // namespace area
