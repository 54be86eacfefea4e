#pragma once

#include <QWidget>

class QTextBrowser;

namespace area {

// Help > "User guide": the user guide (docs/guide.md with its pictures, built into the
// program) in a window of its own beside the main window. Links to the web open in the
// browser; Escape closes the window.
class UserGuideWindow : public QWidget {
    Q_OBJECT
  public:
    explicit UserGuideWindow(QWidget* parent = nullptr);

    QTextBrowser* browser() const { return browser_; }

  private:
    QTextBrowser* browser_;
};

// Shows the guide window of `mainWindow`, made on first use, and brings it to the front.
UserGuideWindow* showUserGuide(QWidget* mainWindow);

} // namespace area
