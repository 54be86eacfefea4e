/*
 * Starts the program: sets the application's names, version, desktop entry and icon, then parses
 * one optional area file from the command line. It then builds the session on a Qt settings store,
 * shows the main window and starts it on that file.
 */
#include "core/Session.h"
#include "gui/app/AppInfo.h"
#include "gui/app/MainWindow.h"
#include "gui/app/QtInteraction.h"
#include "gui/app/QtSettingsStore.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("areabuilder"));
    QApplication::setApplicationDisplayName(area::kProgramName);
    QApplication::setApplicationVersion(area::kProgramVersion);
    // The desktop entry the package installs, so the desktop matches windows to it.
    QGuiApplication::setDesktopFileName(QStringLiteral("valmyr-areabuilder"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/valmyr-areabuilder-256.png")));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("%1: an editor for MUD area files (.are).").arg(area::kProgramName));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("The area file to open at start."),
                                 QStringLiteral("[FILE]"));
    // For --help or --version, process prints the text and ends the program, so nothing below
    // runs.
    parser.process(app);

    // These locals are declared before the window, so they are destroyed after it.
    area::QtSettingsStore settings;
    area::Session session(settings);
    area::QtInteraction interaction;
    area::MainWindow window(session, interaction);
    // The interaction is given the window as its parent widget only once the window exists.
    interaction.setParentWidget(&window);

    window.show();
    const QStringList files = parser.positionalArguments();
    // Positional arguments after the first are ignored; with none, start gets an empty name.
    window.start(files.isEmpty() ? QString() : files.constFirst());
    return app.exec();
}
