/*
 * Selects all of a line edit's text when the edit gains focus. A mouse click delays the select-all
 * until the click's release.
 */
#include "gui/widgets/SelectOnFocus.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

namespace area {

namespace {

class SelectOnFocus : public QObject {
  public:
    explicit SelectOnFocus(QLineEdit* edit) : QObject(edit), edit_(edit) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Events from any other object are passed through untouched.
        if (watched != edit_)
            return false;
        if (event->type() == QEvent::FocusIn) {
            // A click places the cursor after the focus arrives: select once it is released.
            clicked_ = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
            if (!clicked_)
                edit_->selectAll();
        } else if (event->type() == QEvent::MouseButtonRelease && clicked_) {
            clicked_ = false;
            // The edit handles the release first, then the text is selected. Returning true stops
            // the release from being delivered a second time.
            edit_->event(event);
            edit_->selectAll();
            return true;
        }
        return false;
    }

  private:
    QLineEdit* edit_;
    bool clicked_ = false;
};

} // namespace

void selectAllOnFocus(QLineEdit* edit) {
    edit->installEventFilter(new SelectOnFocus(edit));
}

} // namespace area
