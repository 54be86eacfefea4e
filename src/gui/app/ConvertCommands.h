#pragma once

#include <QObject>
#include <QString>

class QAction;

namespace area {

class ConversionReportDock;
class Document;
class MainWindow;
struct ReportRow;
struct WorldConversionResult;

// Areas of other games in the main window: opening one offers "Convert" or "Open as it is";
// File > Convert Folder... converts a game folder with a progress bar; the "Conversion
// report" dock lists what a conversion dropped, guessed and defaulted, and goes to the
// record of a row.
class ConvertCommands : public QObject {
    Q_OBJECT

  public:
    explicit ConvertCommands(MainWindow& window);

    // What became of a file or folder offered for opening.
    enum class Offer {
        OpenAsItIs, // this game's own format, or the builder chose to read it as it is
        Converted,  // converted and on show
        Cancelled,  // the builder cancelled, or the conversion failed (and said why)
    };
    // A file of another game's format: asks, and converts when told to.
    Offer offerFile(const QString& path);
    // A folder or area list of another game's format (Open World): asks, and converts it
    // into a folder the builder picks, then opens the converted world.
    Offer offerWorld(const QString& folderOrList);

    // File > Convert Folder...: asks for the folder and where to write, converts it, then
    // offers to open the converted world.
    void convertFolderWithDialog();

    QAction* convertFolderAction() const { return convertFolder_; }
    ConversionReportDock* reportDock() const { return dock_; }

  private:
    // Converts with the progress dialog and shows the report. False when nothing was
    // converted (refused, cancelled), with a message.
    bool convertFolder(const QString& source, const QString& target);
    // Asks where the converted folder goes; empty when the builder cancelled or the place
    // is refused.
    QString askTarget(const QString& source);
    void showDock();
    void goTo(const ReportRow& row);
    // The report's area on show: its own document, or the converted world's area by name.
    bool showReportArea(const QString& fileName);

    MainWindow& window_;
    QAction* convertFolder_;
    ConversionReportDock* dock_;
    // The document whose conversion the dock reports on (null for a folder's report).
    Document* reported_ = nullptr;
    // The folder a folder's report was written to.
    QString reportedFolder_;
    bool dockGrown_ = false; // the window grew to make room for the report once
};

} // namespace area
