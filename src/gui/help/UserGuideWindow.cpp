#include "gui/help/UserGuideWindow.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace area {

namespace {
// Where the build puts the guide among the program's resources; its pictures lie beside it
// as in docs/, so the guide's relative picture links work unchanged.
const QUrl kGuideSource(QStringLiteral("qrc:/guide/guide.md"));
} // namespace

UserGuideWindow::UserGuideWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("userGuideWindow"));
    setWindowTitle(tr("User guide"));
    browser_->setObjectName(QStringLiteral("userGuideBrowser"));
    browser_->setOpenExternalLinks(true);
    browser_->setSource(kGuideSource, QTextDocument::MarkdownResource);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    resize(1000, 760); // the widest pictures, 960 pixels, without a horizontal scroll bar
}

UserGuideWindow* showUserGuide(QWidget* mainWindow) {
    auto* window = mainWindow->findChild<UserGuideWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!window)
        window = new UserGuideWindow(mainWindow);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace area
