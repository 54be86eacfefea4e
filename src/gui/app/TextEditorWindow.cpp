/*
 * A main window holding one unwrapped, fixed-font plain-text editor and an Options menu. The
 * menu's two actions only emit importRequested and exportRequested, so other code does the work.
 * Text crosses the window as area-file bytes. setAreaText converts the bytes and collapses CR LF
 * to LF; areaText rebuilds CR LF line ends block by block and converts back to bytes.
 */
#include "gui/app/TextEditorWindow.h"

#include "gui/base/TextConvert.h"
#include "gui/widgets/ControlHelpers.h"

#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace area {

TextEditorWindow::TextEditorWindow(QWidget* parent)
    : QMainWindow(parent), editor_(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("textEditorWindow"));
    setWindowTitle(QStringLiteral("Editor"));
    setGeometry(100, 100, 750, 680);

    editor_->setObjectName(QStringLiteral("textEditor"));
    // Without wrapping, each block of the editor is one line of the file.
    editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
    editor_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFixedFont(editor_);
    setCentralWidget(editor_);

    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("menuOptions"));
    QAction* importAction = options->addAction(QStringLiteral("Import from Area Builder"));
    importAction->setObjectName(QStringLiteral("actionImport"));
    importAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    connect(importAction, &QAction::triggered, this, &TextEditorWindow::importRequested);
    QAction* exportAction = options->addAction(QStringLiteral("Export to Area Builder"));
    exportAction->setObjectName(QStringLiteral("actionExport"));
    // With Shift, as it replaces the whole area: not to be pressed by a slip.
    exportAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    connect(exportAction, &QAction::triggered, this, &TextEditorWindow::exportRequested);
}

std::string TextEditorWindow::areaText() const {
    // Block by block rather than toPlainText, which would turn no-break spaces into blanks.
    QString text;
    for (QTextBlock block = editor_->document()->begin(); block.isValid(); block = block.next()) {
        // CR LF goes between blocks, never after the last one, so the blocks "A" and "B" give
        // "A\r\nB" and no line end is added at the end.
        if (block != editor_->document()->begin())
            text += QStringLiteral("\r\n");
        QString line = block.text();
        // A line separator inside a block becomes a line end as well, so it is not lost in the
        // byte conversion.
        line.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
        text += line;
    }
    return toBytes(text);
}

void TextEditorWindow::setAreaText(std::string_view bytes) {
    QString text = toQString(bytes);
    // Only CR LF pairs are collapsed; a lone CR stays in the text.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    editor_->setPlainText(text);
}

void TextEditorWindow::showEvent(QShowEvent* event) {
    setFixedFont(editor_); // the font may have been installed since start-up
    QMainWindow::showEvent(event);
}

} // namespace area
