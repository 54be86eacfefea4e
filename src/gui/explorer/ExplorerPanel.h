#pragma once

#include "core/explorer/ExplorerSink.h"
#include "gui/base/Panel.h"

#include <string>

class QLabel;
class QLineEdit;
class QTextBrowser;

namespace area {

// The Explorer: the area as a player walking through it sees it. A black page of game text,
// the current room under it and a line for typed commands. The commands themselves live in
// the core; this panel only feeds them the typed line and shows what they write.
class ExplorerPanel : public Panel, private ExplorerSink {
    Q_OBJECT

  public:
    explicit ExplorerPanel(Shell& shell, QWidget* parent = nullptr);

    // Runs one command as if typed and entered.
    void runCommand(const QString& line);

    // The page keeps the output of at least this many commands (each command's output is one
    // block of the page); once kDropBatch more have come, the oldest are dropped, so a long
    // walk does not fill the memory.
    static constexpr int kKeptCommands = 1000;
    static constexpr int kDropBatch = 250;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void enterPressed();
    // Hands the page to the Explorer of the area holding the room; false when no area does.
    bool walkOn(const std::string& roomVnum);

    // ExplorerSink: fragments of one command are gathered and placed on the page together.
    void appendHtml(std::string_view fragment) override;
    void setStatusText(std::string_view text) override;
    void showPending();
    void dropOldestOutput();

    QTextBrowser* view_ = nullptr;
    QLabel* status_ = nullptr;
    QLineEdit* input_ = nullptr;
    std::string pending_;
};

} // namespace area
