#include "gui/explorer/ExplorerPanel.h"

#include "core/Session.h"
#include "core/Settings.h"
#include "core/explorer/ExplorerCommands.h"
#include "gui/base/TextConvert.h"
#include "gui/widgets/ControlHelpers.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <memory>

namespace area {

namespace {

constexpr QChar kLineSeparator(0x2028);

int countOf(std::string_view text, std::string_view what) {
    int count = 0;
    for (std::size_t at = text.find(what); at != std::string_view::npos;
         at = text.find(what, at + what.size()))
        ++count;
    return count;
}

// One fragment made ready for the page. Fragments are placed on the page together, so a font
// run a fragment leaves open is closed here, as it would be if the fragment stood alone. The
// HTML reader knows &nbsp; only in lower case, and colour codes may upper-case it.
std::string isolated(std::string_view fragment) {
    std::string html(fragment);
    for (std::size_t at = html.find("&NBSP;"); at != std::string::npos;
         at = html.find("&NBSP;", at))
        html.replace(at, 6, "&nbsp;");
    int open = countOf(html, "<font") + countOf(html, "<FONT");
    int closed = countOf(html, "</font>") + countOf(html, "</FONT>");
    for (; open > closed; --open)
        html += "</font>";
    return html;
}

// The page of a walk that went on in another area of the world, handed from the panel of
// the area left to the panel of the area entered.
struct CarriedPage {
    std::unique_ptr<QTextDocument> page;
};

} // namespace

ExplorerPanel::ExplorerPanel(Shell& shell, QWidget* parent)
    : Panel(shell, PanelKind::Explorer, parent) {
    view_ = new QTextBrowser(this);
    view_->setObjectName(QStringLiteral("explorerView"));
    view_->setOpenLinks(false);
    setFixedFont(view_);
    QPalette page = view_->palette();
    page.setColor(QPalette::Base, Qt::black);
    page.setColor(QPalette::Text, QColor(0xCC, 0xCC, 0xCC));
    view_->setPalette(page);
    if (std::unique_ptr<QTextDocument> carried = std::move(shell.editorState<CarriedPage>().page)) {
        // The walk crossed into this area: its page goes on.
        carried->setParent(view_);
        view_->setDocument(carried.release());
    } else {
        view_->setHtml(QStringLiteral("<body bgcolor=#000000>"));
    }
    // The page is only ever appended to: an undo history would just grow.
    view_->document()->setUndoRedoEnabled(false);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("explorerStatus"));
    status_->setTextFormat(Qt::PlainText);

    input_ = new QLineEdit(this);
    input_->setObjectName(QStringLiteral("explorerInput"));
    setFixedFont(input_);
    connect(input_, &QLineEdit::returnPressed, this, &ExplorerPanel::enterPressed);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_, 1);
    layout->addWidget(status_);
    layout->addWidget(input_);
    setFocusProxy(input_);

    openExplorer(session(), *this);
    showPending();
}

// The builder types straight away: the input line has the focus whenever the panel shows.
void ExplorerPanel::showEvent(QShowEvent* event) {
    Panel::showEvent(event);
    input_->setFocus();
}

void ExplorerPanel::enterPressed() {
    const QString line = input_->text();
    input_->setFocus();
    if (isAutoClearOn(session().settings))
        input_->clear();
    else
        input_->selectAll();
    runCommand(line);
}

void ExplorerPanel::runCommand(const QString& line) {
    Session& here = session();
    const std::string stoodIn = here.explorerRoom;
    const ExplorerCommandResult result = runExplorerCommand(here, *this, toBytes(line));
    if (!result.leftAreaTo.empty() && walkOn(result.leftAreaTo)) {
        // A goto left this area from where the walker stood, not from the room it lacks.
        here.explorerRoom = stoodIn;
        return; // this panel is gone: the Explorer goes on in the other area
    }
    showPending();
    if (result.openRoomEditor)
        shell().showPanel(PanelKind::Rooms);
}

bool ExplorerPanel::walkOn(const std::string& roomVnum) {
    // The page so far goes with the walker; what this area had to say about the room it lacks
    // does not, as the room is found elsewhere.
    auto& carried = shell().editorState<CarriedPage>();
    carried.page.reset(view_->document()->clone());
    if (shell().walkInto(roomVnum)) {
        pending_.clear();
        return true;
    }
    carried.page.reset();
    return false;
}

void ExplorerPanel::appendHtml(std::string_view fragment) {
    pending_ += isolated(fragment);
}

void ExplorerPanel::setStatusText(std::string_view text) {
    status_->setText(toQString(text));
}

// Each command's output becomes one block of the page, so old output can be dropped block by
// block and the layout of new text does not grow with the page.
void ExplorerPanel::showPending() {
    if (pending_.empty())
        return;
    QTextDocument* document = view_->document();
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    if (!cursor.block().text().isEmpty() || cursor.blockNumber() > 0) {
        // The block break stands for the output's last line break.
        if (document->characterAt(cursor.position() - 1) == kLineSeparator)
            cursor.deletePreviousChar();
        cursor.insertBlock();
    }
    cursor.insertHtml(toQString(pending_));
    pending_.clear();
    dropOldestOutput();
    QScrollBar* bar = view_->verticalScrollBar();
    bar->setValue(bar->maximum());
}

// Old output goes in batches, so the cost of dropping it is spread over many commands.
void ExplorerPanel::dropOldestOutput() {
    QTextDocument* document = view_->document();
    const int blocks = document->blockCount();
    if (blocks <= kKeptCommands + kDropBatch)
        return;
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::Start);
    cursor.setPosition(document->findBlockByNumber(blocks - kKeptCommands).position(),
                       QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

} // namespace area
