/*
 * Gives a line edit a validator for the chosen typing and installs, once, an event filter that
 * selects the whole text when the field gains focus. The filter is a child of the edit with a
 * fixed object name, and it is found again by that name. A repeated call therefore changes the
 * typing but never stacks a second filter.
 */
#include "gui/widgets/NumberField.h"

#include "gui/widgets/SingleLineValidator.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace area {

namespace {

class SelectOnFocus : public QObject {
  public:
    // Parented to the edit, so the filter is deleted with it.
    explicit SelectOnFocus(QLineEdit* edit) : QObject(edit), edit_(edit) {
        setObjectName(QStringLiteral("numberFieldSelection"));
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Events of any other object pass through untouched.
        if (watched != edit_)
            return false;
        if (event->type() == QEvent::FocusIn) {
            // A click places the cursor after the focus arrives: select once it is released.
            clicked_ = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
            if (!clicked_)
                edit_->selectAll();
        } else if (event->type() == QEvent::MouseButtonRelease && clicked_) {
            clicked_ = false;
            // The release goes to the edit first, so it finishes placing the click's cursor.
            // Selecting after that, and returning true, keeps the click from undoing the
            // selection.
            static_cast<QObject*>(edit_)->event(event);
            edit_->selectAll();
            return true;
        }
        return false;
    }

  private:
    QLineEdit* edit_;
    bool clicked_ = false;
};

// Searches direct children only, for the name set in SelectOnFocus's constructor.
bool selectsOnFocus(const QLineEdit* edit) {
    return edit->findChild<QObject*>(QStringLiteral("numberFieldSelection"),
                                     Qt::FindDirectChildrenOnly) != nullptr;
}

} // namespace

void makeNumberField(QLineEdit* edit, NumberTyping typing) {
    switch (typing) {
    case NumberTyping::Digits:
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
        break;
    case NumberTyping::SignedDigits:
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]*")), edit));
        break;
    case NumberTyping::Checked:
        keepOnOneLine(edit);
        break;
    }
    // The check keeps repeated calls from installing a second filter.
    if (!selectsOnFocus(edit))
        edit->installEventFilter(new SelectOnFocus(edit));
}

} // namespace area
