// The test harness itself: modal dialogs can be driven without blocking.

#include "GuiTestSupport.h"

#include <QDialog>
#include <QLineEdit>

namespace area::test {
namespace {

// whenModalShows is set up before exec(), so its timer fires inside the dialog's event loop, types
// into the field and accepts the dialog, and exec() returns Accepted with the typed text still in
// the field.
TEST(Harness, ActsOnAModalDialogWhileItRuns) {
    QDialog dialog;
    auto* field = new QLineEdit(&dialog);
    field->setObjectName(QStringLiteral("field"));
    QString seen;
    whenModalShows([&seen](QWidget* modal) {
        modal->findChild<QLineEdit*>(QStringLiteral("field"))->setText(QStringLiteral("typed"));
        seen = modal->findChild<QLineEdit*>(QStringLiteral("field"))->text();
        static_cast<QDialog*>(modal)->accept();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(seen, QStringLiteral("typed"));
    EXPECT_EQ(field->text(), QStringLiteral("typed"));
}

} // namespace
} // namespace area::test
