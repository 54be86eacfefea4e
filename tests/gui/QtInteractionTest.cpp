// The real message boxes and file dialogs behind the interaction seam.

#include "gui/app/QtInteraction.h"

#include "GuiTestSupport.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace area::test {
namespace {

// Checks QtInteraction against real Qt dialogs. Each test registers a whenModalShows handler that
// inspects the QMessageBox or QFileDialog when it opens and closes it by a button, reject or
// Escape; the test then calls the interaction method, whose return value depends on how the
// handler closed the box. message must show the given text and caption with one OK button,
// question maps each pressed button to an Answer, choose returns the pressed choice's index or -1,
// and openFileName returns an empty name when cancelled.
TEST(QtInteraction, MessageShowsTextAndCaptionWithAnOkButton) {
    QtInteraction interaction;
    QString title, text;
    int buttons = 0;
    whenModalShows([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        // buttons() returns a list whose size is a qsizetype, hence the cast to int.
        buttons = static_cast<int>(box->buttons().size());
        box->button(QMessageBox::Ok)->click();
    });
    interaction.message(QStringLiteral("Room exists"), QStringLiteral("Room exists"));
    EXPECT_EQ(title, QStringLiteral("Room exists"));
    EXPECT_EQ(text, QStringLiteral("Room exists"));
    EXPECT_EQ(buttons, 1);
}

TEST(QtInteraction, QuestionAnswersWithTheButtonPressed) {
    using Answer = Interaction::Answer;
    // Each case pairs the button pressed with the button set offered and the Answer the call must
    // return.
    const struct {
        QMessageBox::StandardButton button; // NoButton: the box is closed
        Interaction::Buttons buttons;
        Answer expected;
    } cases[] = {
        {QMessageBox::Yes, Interaction::Buttons::YesNoCancel, Answer::Yes},
        {QMessageBox::No, Interaction::Buttons::YesNoCancel, Answer::No},
        {QMessageBox::Cancel, Interaction::Buttons::YesNoCancel, Answer::Cancel},
        {QMessageBox::NoButton, Interaction::Buttons::YesNoCancel, Answer::Cancel},
        {QMessageBox::Yes, Interaction::Buttons::YesNo, Answer::Yes},
        {QMessageBox::No, Interaction::Buttons::YesNo, Answer::No},
    };
    for (const auto& c : cases) {
        // A fresh interaction per case, so no state carries over from the previous box.
        QtInteraction interaction;
        whenModalShows([&c](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            if (c.button == QMessageBox::NoButton)
                box->reject();
            else
                box->button(c.button)->click();
        });
        EXPECT_EQ(interaction.question(QStringLiteral("Do you want to save changes?"),
                                       QStringLiteral("Valmyr Area Builder"), c.buttons),
                  c.expected);
    }
}

TEST(QtInteraction, ChoiceAnswersWithTheIndexOfTheButtonOrMinusOneForCancel) {
    const QStringList choices{QStringLiteral("Convert"), QStringLiteral("Open as it is")};
    const struct {
        const char* press; // the button's text; "" closes the box with Escape
        int expected;
    } cases[] = {{"Convert", 0}, {"Open as it is", 1}, {"Cancel", -1}, {"", -1}};
    for (const auto& c : cases) {
        QtInteraction interaction;
        QString defaultText;
        whenModalShows([&c, &defaultText](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
            // An empty press string means no button: Escape closes the box, and choose must then
            // return -1 like Cancel.
            if (!*c.press) {
                QTest::keyClick(box, Qt::Key_Escape);
                return;
            }
            for (QAbstractButton* button : box->buttons())
                if (button->text().remove(QLatin1Char('&')) == QLatin1String(c.press))
                    button->click();
        });
        EXPECT_EQ(interaction.choose(QStringLiteral("Which?"), QStringLiteral("Open"), choices),
                  c.expected)
            << c.press;
        EXPECT_EQ(defaultText, QStringLiteral("Convert")); // the first choice is the default
    }
}

TEST(QtInteraction, FileDialogsOfferAreaFilesAndCancelGivesNoName) {
    QtInteraction interaction;
    QStringList filters;
    whenModalShows([&filters](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        filters = dialog->nameFilters();
        dialog->reject();
    });
    // The call goes through the Interaction base, so the defaults declared there are the ones
    // used.
    Interaction& seam = interaction; // the defaults live on the interface
    EXPECT_TRUE(seam.openFileName(QStringLiteral("Open")).isEmpty());
    EXPECT_EQ(filters, (QStringList{"Area Files (*.are)", "All Files (*)"}));
}

} // namespace
} // namespace area::test
