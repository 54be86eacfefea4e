#include "gui/widgets/VnumChoiceBox.h"

#include "core/editing/ResetEditing.h"

#include <QLineEdit>

namespace area {

VnumChoiceBox::VnumChoiceBox(const QString& caption, const std::vector<std::string>& vnums,
                             bool typingAllowed, QWidget* parent)
    : QComboBox(parent), label_(new QLabel(caption, parent)) {
    label_->setBuddy(this);
    setMaxVisibleItems(20);
    setEditable(typingAllowed);
    if (typingAllowed)
        setInsertPolicy(QComboBox::NoInsert);
    for (const std::string& vnum : vnums) {
        const QString text = QString::fromStdString(vnum);
        addItem(text, text);
    }
    listedCount_ = count();
    setCurrentIndex(-1);
    connect(this, &QComboBox::currentTextChanged, this, [this] { emit vnumChanged(vnum()); });
}

VnumChoiceBox::~VnumChoiceBox() {
    // A caption that never joined a window is the box's to delete.
    if (label_ && !label_->parent())
        delete label_;
}

QString VnumChoiceBox::vnum() const {
    if (isEditable())
        return currentText().trimmed();
    const int position = currentIndex();
    return position < 0 ? QString() : itemData(position).toString();
}

void VnumChoiceBox::showVnum(const QString& vnum) {
    const QString wanted = vnum.trimmed();
    if (wanted.isEmpty()) {
        clearChoice();
        return;
    }
    if (isEditable()) {
        // Typed text is shown as stored, listed or not.
        const int position = findData(wanted);
        if (position >= 0 && position < listedCount_)
            setCurrentIndex(position);
        else
            setEditText(wanted);
        return;
    }
    dropMissingEntry();
    const int exact = findData(wanted);
    if (exact >= 0 && exact < listedCount_) {
        setCurrentIndex(exact);
        return;
    }
    // Another spelling of a listed vnum ("03001" for "3001") is shown as stored, unmarked:
    // the record exists, and the form shows what the file holds.
    bool listed = false;
    for (int i = 0; i < listedCount_ && !listed; ++i)
        listed = sameVnum(itemData(i).toString().toStdString(), wanted.toStdString());
    const QString mark =
        listed ? QString() : QString::fromUtf8(kMissingMark.data(), int(kMissingMark.size()));
    addItem(wanted + mark, wanted);
    setCurrentIndex(count() - 1);
}

void VnumChoiceBox::clearChoice() {
    dropMissingEntry();
    setCurrentIndex(-1);
    if (isEditable())
        setEditText(QString());
}

void VnumChoiceBox::dropMissingEntry() {
    while (count() > listedCount_)
        removeItem(count() - 1);
}

} // namespace area
