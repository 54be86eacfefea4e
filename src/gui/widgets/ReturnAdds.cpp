/*
 * Turns a Return or Enter key press on a key field into a call of the `add` function, and then
 * consumes the key.
 */
#include "gui/widgets/ReturnAdds.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace area {

namespace {

class ReturnAdds : public QObject {
  public:
    ReturnAdds(std::function<void()> add, QObject* parent)
        : QObject(parent), add_(std::move(add)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                add_();
                // The press ends here, so neither the field nor the dialog's default button sees
                // it.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> add_;
};

} // namespace

void addOnReturn(QWidget& keyField, std::function<void()> add) {
    // The filter is a child of the field, so it is deleted with the field. One filter serves both
    // the box and its line edit.
    auto* filter = new ReturnAdds(std::move(add), &keyField);
    keyField.installEventFilter(filter);
    // The key reaches the box or its line edit, depending on where the focus sits.
    if (auto* box = qobject_cast<QComboBox*>(&keyField); box && box->lineEdit())
        box->lineEdit()->installEventFilter(filter);
}

} // namespace area
