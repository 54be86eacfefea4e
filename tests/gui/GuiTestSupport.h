#pragma once

// Shared harness of the GUI tests: a recorder in place of every message box and file dialog,
// settings in a temporary folder, and a fixture that makes a main window.

#include "core/Session.h"
#include "gui/app/MainWindow.h"
#include "gui/app/QtSettingsStore.h"
#include "gui/base/Interaction.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace area::test {

// Answers questions and file dialogs from a script and records everything that was shown.
// Anything asked without a scripted answer fails the test and is answered Cancel.
class RecordingInteraction : public Interaction {
  public:
    enum class Kind { Message, Warning, Question, Choice, OpenDialog, SaveDialog, Url };
    struct Shown {
        Kind kind;
        QString text; // message or question text, dialog caption, or the address
        QString caption;
        QString details{};     // of a warning
        QStringList choices{}; // the buttons of a choice
    };

    std::vector<Shown> shown;
    std::deque<Answer> answers;
    std::deque<int> choices;           // the button taken: its index, or -1 for Cancel
    std::optional<int> standingChoice; // the answer to every choice beyond those scripted
    std::deque<QString> openNames;     // an empty name stands for a cancelled dialog
    std::deque<QString> saveNames;
    std::vector<QString> saveDialogStarts; // the file each save dialog started on
    struct SaveDialog {
        QString filter;
        QString defaultSuffix;
    };
    std::vector<SaveDialog> saveDialogs; // the filter and suffix each save dialog was given
    bool urlOpens = true;

    void message(const QString& text, const QString& caption) override {
        shown.push_back({Kind::Message, text, caption});
    }
    void warning(const QString& text, const QString& caption, const QString& details) override {
        shown.push_back({Kind::Warning, text, caption, details});
    }
    Answer question(const QString& text, const QString& caption, Buttons) override {
        shown.push_back({Kind::Question, text, caption});
        if (answers.empty()) {
            ADD_FAILURE() << "unscripted question: " << text.toStdString();
            return Answer::Cancel;
        }
        Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    int choose(const QString& text, const QString& caption, const QStringList& buttons) override {
        shown.push_back({Kind::Choice, text, caption, {}, buttons});
        if (choices.empty()) {
            if (standingChoice)
                return *standingChoice;
            ADD_FAILURE() << "unscripted choice: " << text.toStdString();
            return -1;
        }
        const int choice = choices.front();
        choices.pop_front();
        return choice;
    }
    QString openFileName(const QString& caption, const QString&) override {
        shown.push_back({Kind::OpenDialog, caption, {}});
        return take(openNames, "open");
    }
    // The default suffix must be one of the patterns of the filter's first entry, or the
    // dialog would name files its own filter hides (an image saved as .are).
    QString saveFileName(const QString& caption, const QString& startPath, const QString& filter,
                         const QString& defaultSuffix) override {
        shown.push_back({Kind::SaveDialog, caption, {}});
        saveDialogStarts.push_back(startPath);
        saveDialogs.push_back({filter, defaultSuffix});
        const QString first = filter.section(QStringLiteral(";;"), 0, 0);
        const QStringList patterns = first.section(QLatin1Char('('), 1)
                                         .section(QLatin1Char(')'), 0, 0)
                                         .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        EXPECT_TRUE(!defaultSuffix.isEmpty() &&
                    patterns.contains(QStringLiteral("*.") + defaultSuffix))
            << "save dialog \"" << caption.toStdString() << "\": suffix \""
            << defaultSuffix.toStdString() << "\" with filter \"" << filter.toStdString() << '"';
        return take(saveNames, "save");
    }
    bool openUrl(const QUrl& url) override {
        shown.push_back({Kind::Url, url.toString(), {}});
        return urlOpens;
    }

    std::vector<Shown> ofKind(Kind kind) const {
        std::vector<Shown> found;
        for (const Shown& s : shown)
            if (s.kind == kind)
                found.push_back(s);
        return found;
    }
    std::vector<Shown> messages() const { return ofKind(Kind::Message); }
    // The last message box, or an empty record when none was shown.
    Shown lastMessage() const {
        auto all = messages();
        return all.empty() ? Shown{Kind::Message, {}, {}} : all.back();
    }
    void clear() { shown.clear(); }

  private:
    QString take(std::deque<QString>& names, const char* what) {
        if (names.empty()) {
            ADD_FAILURE() << "unscripted " << what << " dialog";
            return {};
        }
        QString name = names.front();
        names.pop_front();
        return name;
    }
};

// Deletes the widgets whose deletion was deferred (closed panels) and handles pending events.
inline void flushEvents() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Runs `act` on the next modal dialog once it is on show (for code that calls exec()).
// Call before the action that opens the dialog. Fails the test if none shows up in time.
inline void whenModalShows(std::function<void(QWidget*)> act, int timeoutMs = 5000) {
    auto* timer = new QTimer(qApp);
    auto waited = std::make_shared<int>(0);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, waited, act, timeoutMs] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            act(modal);
        } else if ((*waited += 10) > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "no modal dialog appeared";
        }
    });
    timer->start();
}

// Settings in a temporary folder, gone after the test.
struct TemporarySettings {
    QTemporaryDir dir;
    QtSettingsStore store{dir.filePath(QStringLiteral("areabuilder.ini"))};
};

// A session with temporary settings and a recorder; makeWindow() opens the main window on it.
class ShellFixture : public ::testing::Test {
  protected:
    QTemporaryDir files; // scratch folder for area files
    TemporarySettings settings;
    Session session{settings.store};
    RecordingInteraction interaction;
    std::unique_ptr<MainWindow> window;

    // A main window started as the program starts: on `file` when given, else as after New.
    MainWindow& makeWindow(PanelFactories panels = registeredPanels(), const QString& file = {}) {
        window = std::make_unique<MainWindow>(session, interaction, std::move(panels));
        window->start(file);
        flushEvents();
        return *window;
    }

    void TearDown() override {
        window.reset();
        flushEvents();
    }

    QAction* action(const char* objectName) const {
        auto* found = window->findChild<QAction*>(QString::fromLatin1(objectName));
        EXPECT_NE(found, nullptr) << objectName;
        return found;
    }

    QString path(const QString& name) const { return files.filePath(name); }

    QString writeFile(const QString& name, const std::string& bytes) const {
        QString full = path(name);
        QFile file(full);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << full.toStdString();
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return full;
    }

    static std::string readFile(const QString& full) {
        QFile file(full);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return file.readAll().toStdString();
    }

    // The sample area shipped with the program.
    static QString sampleArea() {
        return QStringLiteral(AREABUILDER_SOURCE_DIR "/examples/sample.are");
    }
};

} // namespace area::test
