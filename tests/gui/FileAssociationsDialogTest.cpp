// The "File associations" dialog on a temporary XDG tree.

#include "gui/powertoys/FileAssociationsDialog.h"

#include "GuiTestSupport.h"
#include "gui/base/Document.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace area::test {
namespace {

// Each test runs with the three XDG variables pointed into its own temporary tree, so the dialog
// reads and writes only there, and the variables are put back afterwards.
class FileAssociationsDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The old value and whether the variable was set at all are kept before overwriting, so
        // TearDown can tell an unset variable from one set to an empty value.
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DATA_DIRS"})
            saved_.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        // The tests below expect the user's desktop entry under tree/data and mimeapps.list under
        // tree/config, which follow from these two values.
        qputenv("XDG_DATA_HOME", tree.filePath("data").toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", tree.filePath("config").toLocal8Bit());
        // The system's folders too, so an installed package does not change what is tested.
        qputenv("XDG_DATA_DIRS", tree.filePath("system").toLocal8Bit());
    }
    // A variable that was unset before the test is unset again rather than left set to an empty
    // value.
    void TearDown() override {
        for (const Saved& s : saved_) {
            if (s.wasSet)
                qputenv(s.name, s.value);
            else
                qunsetenv(s.name);
        }
    }

    // The buttons are found by the object names the dialog gives them.
    void press(FileAssociationsDialog& dialog, const char* button) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QString::fromLatin1(button)),
                          Qt::LeftButton);
    }
    // The user's own copy of the desktop entry, which Associate writes and Disassociate removes.
    QString desktopEntry() const {
        return tree.filePath("data/applications/valmyr-areabuilder.desktop");
    }
    // What the package installs into the system's data folder.
    void installPackage() {
        // Empty files at the two system paths are enough for the dialog to see the package's
        // registration in the test that uses this.
        for (const char* file : {"system/applications/valmyr-areabuilder.desktop",
                                 "system/mime/packages/valmyr-areabuilder.xml"}) {
            const QString path = tree.filePath(QString::fromLatin1(file));
            // The parent folders are made first because opening a QFile for writing does not
            // create them.
            ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
            QFile written(path);
            ASSERT_TRUE(written.open(QIODevice::WriteOnly));
        }
    }

    struct Saved {
        const char* name;
        QByteArray value;
        bool wasSet;
    };
    std::vector<Saved> saved_;
    // Members are built in declaration order: settings before session, which takes settings.store,
    // and session before document, which takes the session.
    QTemporaryDir tree;
    TemporarySettings settings;
    Session session{settings.store};
    RecordingInteraction interaction;
    Document document{session};
};

TEST_F(FileAssociationsDialogTest, AssociateAndDisassociate) {
    FileAssociationsDialog dialog(document, interaction);
    std::vector<std::string> tools;
    // The stub records each tool the dialog starts and reports it as run, so no desktop database
    // tool really runs and the counts below tell how many each action started.
    dialog.setToolRunner([&](const std::string& program, const std::vector<std::string>&) {
        tools.push_back(program);
        return ToolRun::Ran;
    });
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "File associations");
    EXPECT_NE(dialog.findChild<QLabel*>(), nullptr);

    auto* status = dialog.findChild<QLabel*>("statusLabel");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text(), "");
    press(dialog, "associateButton");
    // A successful association is reported in the status label, with no message box.
    EXPECT_TRUE(interaction.shown.empty());
    EXPECT_EQ(status->text(), "Area files (.are) now open with this program.");
    QFile entry(desktopEntry());
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    // The program's own file, not the working directory.
    EXPECT_TRUE(QString::fromUtf8(entry.readAll())
                    .contains("Exec=\"" + QCoreApplication::applicationFilePath() + "\" %f"));
    EXPECT_TRUE(QFile::exists(tree.filePath("data/mime/packages/valmyr-areabuilder.xml")));
    EXPECT_TRUE(QFile::exists(tree.filePath("config/mimeapps.list")));
    EXPECT_EQ(tools.size(), 2u);

    press(dialog, "disassociateButton");
    EXPECT_TRUE(interaction.shown.empty());
    EXPECT_EQ(status->text(), "Area files (.are) no longer open with this program.");
    EXPECT_FALSE(QFile::exists(desktopEntry()));
    EXPECT_FALSE(QFile::exists(tree.filePath("config/mimeapps.list")));
    press(dialog, "disassociateButton"); // nothing installed: nothing happens
    EXPECT_TRUE(interaction.shown.empty());
    // Two tools from associating plus two from the first disassociate; the second disassociate,
    // with nothing installed, starts none, so the total stays 4.
    EXPECT_EQ(tools.size(), 4u);

    press(dialog, "okButton");
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(FileAssociationsDialogTest, AnInstalledPackagesRegistrationIsRecognised) {
    FileAssociationsDialog dialog(document, interaction);
    std::vector<std::string> tools;
    dialog.setToolRunner([&](const std::string& program, const std::vector<std::string>&) {
        tools.push_back(program);
        return ToolRun::Ran;
    });
    dialog.show();
    press(dialog, "associateButton"); // before the package: copies for this user
    ASSERT_TRUE(QFile::exists(desktopEntry()));
    // Cleared so that the count checked further down covers only the press after the package is
    // installed.
    tools.clear();

    installPackage();
    // With the system copy present, Associate reports it in a message box naming the system
    // desktop entry and removes this user's copies of both files.
    press(dialog, "associateButton");
    ASSERT_EQ(interaction.messages().size(), 1u);
    const QString said = interaction.lastMessage().text;
    EXPECT_EQ(interaction.lastMessage().caption, "File associations");
    EXPECT_TRUE(said.contains("already registers .are files")) << said.toStdString();
    EXPECT_TRUE(said.contains(tree.filePath("system/applications/valmyr-areabuilder.desktop")));
    EXPECT_TRUE(said.contains("were removed")) << said.toStdString();
    EXPECT_FALSE(QFile::exists(desktopEntry()));
    EXPECT_FALSE(QFile::exists(tree.filePath("data/mime/packages/valmyr-areabuilder.xml")));
    EXPECT_EQ(tools.size(), 2u); // the user's databases forget the copies

    // Again: nothing of this user's to remove, so nothing said about it.
    press(dialog, "associateButton");
    ASSERT_EQ(interaction.messages().size(), 2u);
    EXPECT_FALSE(interaction.lastMessage().text.contains("were removed"));
    EXPECT_FALSE(QFile::exists(desktopEntry()));
    QFile list(tree.filePath("config/mimeapps.list"));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    // The user's default still names the desktop entry, which the system copy now provides.
    EXPECT_TRUE(list.readAll().contains("application/x-valmyr-area=valmyr-areabuilder.desktop;"));
    // Closed so the test holds no handle on the file while Disassociate removes it.
    list.close();

    // Disassociate takes the default away and says the system's registration stays.
    press(dialog, "disassociateButton");
    ASSERT_EQ(interaction.messages().size(), 3u);
    EXPECT_TRUE(interaction.lastMessage().text.contains("stays"))
        << interaction.lastMessage().text.toStdString();
    EXPECT_FALSE(QFile::exists(tree.filePath("config/mimeapps.list")));
}

TEST_F(FileAssociationsDialogTest, AFileThatCannotBeWrittenIsNamed) {
    // A plain file at the config path, so nothing can be created beneath it.
    QFile blocker(tree.filePath("config")); // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    FileAssociationsDialog dialog(document, interaction);
    dialog.setToolRunner(
        [](const std::string&, const std::vector<std::string>&) { return ToolRun::Missing; });
    dialog.show();
    press(dialog, "associateButton");
    ASSERT_EQ(interaction.messages().size(), 1u);
    EXPECT_EQ(interaction.lastMessage().caption, "File associations");
    EXPECT_TRUE(interaction.lastMessage().text.contains(tree.filePath("config")))
        << interaction.lastMessage().text.toStdString();
}

} // namespace
} // namespace area::test
