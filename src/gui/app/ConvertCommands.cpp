/*
 * Handles area files and folders written for other games: it offers conversion when one is opened,
 * converts whole folders, and drives the "Conversion report" dock. offerFile converts one file
 * into a new area on show and ties the report to that document until another area replaces it;
 * offerWorld and convertFolderWithDialog both go through askTarget and then convertFolder, which
 * runs the progress dialog and shows the folder's report. reported_ and reportedFolder_ say what
 * the dock reports on, each cleared when the other is set, and goTo uses them through
 * showReportArea to reach the record of a report row.
 */
#include "gui/app/ConvertCommands.h"

#include "core/Session.h"
#include "core/convert/Conversion.h"
#include "gui/app/MainWindow.h"
#include "gui/app/WorldCommands.h"
#include "gui/base/AreaFile.h"
#include "gui/base/Document.h"
#include "gui/base/Interaction.h"
#include "gui/convert/ConversionReportDock.h"
#include "gui/convert/ConvertFolderDialog.h"
#include "gui/convert/ForeignAreas.h"
#include "gui/world/RecordJump.h"
#include "gui/world/WorldSession.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <algorithm>

namespace area {

namespace {

const QString kConvertCaption = QStringLiteral("Convert");
const QString kFolderCaption = QStringLiteral("Convert Folder");
const QStringList kChoices{QStringLiteral("Convert"), QStringLiteral("Open as it is")};
// Positions in kChoices, as choose returns them; any other answer, such as the dialog being
// closed, counts as a cancel.
constexpr int kConvert = 0;
constexpr int kAsItIs = 1;

QString dialectText(Dialect dialect) {
    const std::string_view name = dialectName(dialect);
    // The view need not end in a null, so its length is given explicitly.
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

bool sameFolder(const QString& a, const QString& b) {
    // A path that does not exist has an empty canonical path, so two missing folders would compare
    // equal without the existence checks.
    const QFileInfo left(a), right(b);
    return left.exists() && right.exists() && left.canonicalFilePath() == right.canonicalFilePath();
}

// The folder a folder or area list stands for.
QString folderOf(const QString& folderOrList) {
    // A folder stands for itself and an area list for the folder holding it: "/w/area.lst" gives
    // "/w".
    const QFileInfo info(folderOrList);
    return info.isDir() ? info.absoluteFilePath() : info.absolutePath();
}

// What stopped files from being converted, one a line.
QString problemsOf(const WorldConversionResult& result) {
    // Files that failed come first with their errors, then names the list gave but no file had.
    QStringList lines;
    for (const FileConversion& file : result.files)
        if (!file.converted)
            lines << QStringLiteral("%1: %2").arg(QString::fromStdString(file.fileName),
                                                  QString::fromStdString(file.error));
    for (const std::string& name : result.missing)
        lines << QStringLiteral("%1: not found").arg(QString::fromStdString(name));
    return lines.join(QLatin1Char('\n'));
}

std::optional<VnumKind> listedKind(ConvertedKind kind) {
    // Only rooms, mobiles and objects are records a row can jump to; every other kind gives
    // nothing.
    switch (kind) {
    case ConvertedKind::Room:
        return VnumKind::Room;
    case ConvertedKind::Mobile:
        return VnumKind::Mobile;
    case ConvertedKind::Object:
        return VnumKind::Object;
    default:
        return std::nullopt;
    }
}

} // namespace

ConvertCommands::ConvertCommands(MainWindow& window)
    : QObject(&window), window_(window),
      convertFolder_(new QAction(QStringLiteral("Convert Folder..."), this)),
      dock_(new ConversionReportDock(&window)) {
    // The action is parented to this object, while the dock belongs to the window, which docks it
    // along the bottom.
    convertFolder_->setObjectName(QStringLiteral("actionConvertFolder"));
    window.addDockWidget(Qt::BottomDockWidgetArea, dock_);
    connect(convertFolder_, &QAction::triggered, this, &ConvertCommands::convertFolderWithDialog);
    connect(dock_, &ConversionReportDock::goToRequested, this, &ConvertCommands::goTo);
}

ConvertCommands::Offer ConvertCommands::offerFile(const QString& path) {
    const ForeignFile file = readForeignFile(path);
    // A file that cannot be read goes the usual way, which says why.
    if (!file.read || !offersConversion(file.dialect))
        return Offer::OpenAsItIs;
    Interaction& interaction = window_.interaction();
    const QString text =
        QStringLiteral("%1 is an area file of %2, not of this game.\n\n"
                       "Convert it into this game's format (a new area; the file is left as it "
                       "is), or open it as it is?")
            .arg(QFileInfo(path).fileName(), dialectText(file.dialect));
    const int choice = interaction.choose(text, QStringLiteral("Open"), kChoices);
    if (choice == kAsItIs)
        return Offer::OpenAsItIs;
    if (choice != kConvert)
        return Offer::Cancelled;
    // The conversion reads the bytes already loaded, so the file on disk is left as it is.
    ConversionResult result = convertArea(file.bytes, file.dialect);
    if (!result.ok) {
        interaction.message(QStringLiteral("Could not convert %1:\n%2")
                                .arg(shownPath(path), QString::fromStdString(result.error)),
                            kConvertCaption);
        return Offer::Cancelled;
    }
    // The converted area is shown with a proposed new file name beside the original path.
    window_.showConverted(std::move(result.model), path, proposedConvertedFile(path));
    // Taken after showConverted, so reported_ is the document now holding the converted area;
    // clearing the folder marks the report as a single file's.
    reported_ = &window_.document();
    reportedFolder_.clear();
    dock_->showReport(result.report, shownPath(path));
    showDock();
    // Another area in its place (an open, New, the text editor's export) ends the report.
    connect(
        reported_, &Document::areaReplaced, dock_,
        [this] {
            reported_ = nullptr;
            dock_->clear();
        },
        Qt::SingleShotConnection);
    return Offer::Converted;
}

ConvertCommands::Offer ConvertCommands::offerWorld(const QString& folderOrList) {
    const FolderDialects dialects = folderDialects(folderOrList);
    // A folder with no foreign file opens the usual way, without asking.
    if (dialects.foreign == 0)
        return Offer::OpenAsItIs;
    // With a mix of dialects the commonest is named, e.g. "holds 3 of 10 area files in the format
    // of" that dialect.
    const QString text =
        QStringLiteral("%1 holds %2 of %3 area files in the format of %4, not of this game.\n\n"
                       "Convert the folder into a new one in this game's format (the folder is "
                       "left as it is), or open it as it is?")
            .arg(shownPath(folderOrList))
            .arg(dialects.foreign)
            .arg(dialects.files)
            .arg(dialectText(dialects.commonest));
    const int choice = window_.interaction().choose(text, QStringLiteral("Open World"), kChoices);
    if (choice == kAsItIs)
        return Offer::OpenAsItIs;
    if (choice != kConvert)
        return Offer::Cancelled;
    const QString target = askTarget(folderOrList);
    // A refused target or a failed conversion has already told the builder why.
    if (target.isEmpty() || !convertFolder(folderOrList, target))
        return Offer::Cancelled;
    // Converted only when the new folder also opens as a world.
    return window_.world().world().open(target) ? Offer::Converted : Offer::Cancelled;
}

void ConvertCommands::convertFolderWithDialog() {
    Interaction& interaction = window_.interaction();
    const QString source = interaction.folderName(kFolderCaption);
    if (source.isEmpty())
        return;
    const FolderDialects dialects = folderDialects(source);
    if (dialects.foreign == 0) {
        interaction.message(
            QStringLiteral("%1 holds no area file of another game: there is nothing to convert.")
                .arg(shownPath(source)),
            kFolderCaption);
        return;
    }
    const QString target = askTarget(source);
    if (target.isEmpty() || !convertFolder(source, target))
        return;
    const auto answer =
        interaction.question(QStringLiteral("Open the converted world %1?").arg(shownPath(target)),
                             kFolderCaption, Interaction::Buttons::YesNo);
    // maybeSave lets the builder keep unsaved edits before the world replaces what is open; if it
    // returns false, the world is not opened.
    if (answer == Interaction::Answer::Yes && window_.maybeSave())
        window_.world().world().open(target);
}

QString ConvertCommands::askTarget(const QString& source) {
    Interaction& interaction = window_.interaction();
    // The picker starts in the source folder's parent, so the target tends to be a sibling of the
    // source.
    const QString folder = folderOf(source);
    const QString target =
        interaction.folderName(QStringLiteral("Convert Folder: where to write the converted areas"),
                               QFileInfo(folder).absolutePath());
    if (target.isEmpty())
        return {};
    // Comparing canonical paths also catches the same folder reached through another spelling or a
    // link.
    if (sameFolder(target, folder)) {
        interaction.message(QStringLiteral("The converted areas go into another folder: %1 is "
                                           "kept as it is.")
                                .arg(shownPath(folder)),
                            kFolderCaption);
        return {};
    }
    const QDir dir(target);
    // Only *.are files and area.lst count, and only when they are files; other contents never
    // raise the question.
    const bool holdsAreas =
        !dir.entryList({QStringLiteral("*.are"), QStringLiteral("area.lst")}, QDir::Files)
             .isEmpty();
    if (holdsAreas && interaction.question(
                          QStringLiteral("%1 already holds area files; converted files of the "
                                         "same names replace them. Go on?")
                              .arg(shownPath(target)),
                          kFolderCaption, Interaction::Buttons::YesNo) != Interaction::Answer::Yes)
        return {};
    return target;
}

bool ConvertCommands::convertFolder(const QString& source, const QString& target) {
    Interaction& interaction = window_.interaction();
    ConvertFolderDialog dialog(source, target, &window_);
    // The result is read from the dialog, which lives until this method returns.
    const WorldConversionResult& result = dialog.run();
    std::size_t converted = 0;
    for (const FileConversion& file : result.files)
        converted += file.converted ? 1 : 0;
    // Files already written before the cancel stay on disk, and the message counts them.
    if (result.cancelled) {
        interaction.message(QStringLiteral("The conversion was cancelled; %1 converted areas "
                                           "were written to %2.")
                                .arg(converted)
                                .arg(shownPath(target)),
                            kFolderCaption);
        return false;
    }
    if (!result.ok) {
        interaction.message(QStringLiteral("Could not convert %1:\n%2")
                                .arg(shownPath(source), QString::fromStdString(result.error)),
                            kFolderCaption);
        return false;
    }
    // A folder's report names files by area, so reported_ is cleared and reportedFolder_ tells
    // showReportArea which world the rows belong to.
    reported_ = nullptr;
    reportedFolder_ = target;
    // The report is shown before the count is checked, so even a conversion where every file
    // failed leaves its report in the dock.
    dock_->showWorldReport(result, shownPath(source));
    showDock();
    const QString problems = problemsOf(result);
    // False here keeps callers from opening a world in which nothing was converted.
    if (converted == 0) {
        interaction.warning(
            QStringLiteral("No area of %1 could be converted.").arg(shownPath(source)),
            kFolderCaption, problems);
        return false;
    }
    // The total also counts listed names that were not found: 9 files with 2 failed plus 1 missing
    // gives "Converted 7 of 10".
    if (!problems.isEmpty())
        interaction.warning(QStringLiteral("Converted %1 of %2 areas into %3.")
                                .arg(converted)
                                .arg(result.files.size() + result.missing.size())
                                .arg(shownPath(target)),
                            kFolderCaption, problems);
    return true;
}

void ConvertCommands::showDock() {
    // A floating dock takes no room from the window, so nothing is resized.
    if (dock_->isFloating())
        return;
    // Room for a dozen rows below the panel, which keeps its height: the first time, the
    // window grows as far as the screen lets it.
    constexpr int kWanted = 300;
    const QScreen* screen = window_.screen();
    if (!dockGrown_ && screen && !window_.isMaximized() && !window_.isFullScreen()) {
        dockGrown_ = true;
        // Growth happens once and is capped at kWanted: with 1000 pixels of screen and a 900-pixel
        // frame the window grows by 100, with 500 pixels to spare it grows by 300.
        const int room = screen->availableGeometry().height() - window_.frameGeometry().height();
        if (room > 0)
            window_.resize(window_.width(), window_.height() + std::min(kWanted, room));
    }
    // Applied on every showing, so the dock gets its height back after the builder shrank it.
    window_.resizeDocks({dock_}, {kWanted}, Qt::Vertical);
}

bool ConvertCommands::showReportArea(const QString& fileName) {
    Interaction& interaction = window_.interaction();
    const QString caption = QStringLiteral("Conversion report");
    // An empty file name marks a single file's report; it is on show only while the reported
    // document is still the window's, since replacing its area clears reported_.
    if (fileName.isEmpty()) {
        if (reported_ && reported_ == &window_.document())
            return true;
        interaction.message(QStringLiteral("The converted area is no longer on show."), caption);
        return false;
    }
    WorldSession& world = window_.world().world();
    // The open world counts only when it comes from the folder the report was written to; the
    // row's area is then found by file name and made current.
    if (world.isOpen() && sameFolder(folderOf(world.source()), reportedFolder_)) {
        for (int area = 0; area < world.count(); ++area) {
            if (world.area(area).fileName == fileName) {
                world.setCurrent(area);
                return true;
            }
        }
    }
    // Otherwise the builder is told which world to open.
    interaction.message(QStringLiteral("Open the converted world %1 (File > Open World...) to go "
                                       "to the records of %2.")
                            .arg(shownPath(reportedFolder_), fileName),
                        caption);
    return false;
}

void ConvertCommands::goTo(const ReportRow& row) {
    if (!showReportArea(row.fileName))
        return;
    const ReportEntry& entry = row.entry;
    // Resets and the area's other parts have no record list to jump into, so their panel is shown
    // instead.
    switch (entry.kind) {
    case ConvertedKind::Reset:
        window_.showPanel(PanelKind::Resets);
        return;
    case ConvertedKind::Area:
    case ConvertedKind::Help:
    case ConvertedKind::Shop:
    case ConvertedKind::Special:
        window_.showPanel(PanelKind::Miscellaneous);
        return;
    default:
        break;
    }
    const std::optional<VnumKind> kind = listedKind(entry.kind);
    // Kinds without a record list give -1 here too, and so does a vnum no longer in the area, and
    // either gets the message below.
    const int position = kind ? recordPosition(window_.session().model, *kind, entry.vnum) : -1;
    if (position < 0) {
        window_.interaction().message(
            QStringLiteral("%1 is not in the converted area.").arg(reportRecordName(entry)),
            QStringLiteral("Conversion report"));
        return;
    }
    showRecord(window_, *kind, position);
}

} // namespace area
