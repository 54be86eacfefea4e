// areatool explore FILE: the Explorer's walk through an area, in a terminal.

#include "cli/CliCommon.h"
#include "cli/Commands.h"
#include "core/MemorySettings.h"
#include "core/Session.h"
#include "core/explorer/ExplorerCommands.h"
#include "core/explorer/TerminalText.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <unistd.h>

namespace area::cli {

namespace {

struct ExploreOptions {
    std::string file;
    bool html = false;
};

// Gathers one command's output; the status text becomes the interactive prompt.
class CollectingSink : public ExplorerSink {
  public:
    CollectingSink(bool html, bool colour) : html_(html), text_(colour) {}

    void appendHtml(std::string_view fragment) override {
        if (html_)
            raw_ += fragment;
        else
            text_.add(fragment);
    }
    void setStatusText(std::string_view text) override { status = std::string(text); }

    // Everything since the last flush: the raw fragments and a line end, or readable text.
    std::string flush() {
        if (!html_)
            return text_.take();
        std::string out = std::move(raw_);
        raw_.clear();
        return out + "\n";
    }

    std::string status;

  private:
    bool html_;
    std::string raw_;
    TerminalText text_;
};

// Colour only for a terminal, and never when the user asked for none (no-color.org).
bool colourWanted() {
    const char* noColour = std::getenv("NO_COLOR");
    if (noColour && *noColour)
        return false;
    return isatty(STDOUT_FILENO) != 0;
}

void runExplore(const ExploreOptions& options) {
    if (options.file == kStdStream)
        failCommand("explore reads its commands from standard input; give the area as a file");
    MemorySettings settings;
    Session session(settings);
    session.model = loadArea(options.file);
    const auto& rooms = session.model.rooms;
    if (rooms.empty() || rooms.front().vnum == kPlaceholderRoomVnum)
        failCommand("No area to view: " + options.file + " holds no rooms");

    const bool interactive = isatty(STDIN_FILENO) != 0;
    CollectingSink sink(options.html, !options.html && colourWanted());
    openExplorer(session, sink);
    writeOutput(kStdStream, sink.flush());

    std::string line;
    for (;;) {
        if (interactive)
            std::cerr << sink.status << "> " << std::flush;
        if (!std::getline(std::cin, line))
            break;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const ExplorerCommandResult result = runExplorerCommand(session, sink, line);
        writeOutput(kStdStream, sink.flush());
        if (result.openRoomEditor) {
            std::cerr << "areatool: edit opens the room editor of the desktop program (room "
                      << session.roomJumpTarget << ")\n";
            // No room editor here to take the jump; the walk goes on from the same room.
            session.roomJumpTarget.clear();
        }
    }
}

} // namespace

void addExploreCommand(CLI::App& app) {
    auto options = std::make_shared<ExploreOptions>();
    CLI::App* cmd = app.add_subcommand(
        "explore", "Walk through an area with the Explorer's commands, one per line on "
                   "standard input.");
    cmd->add_option("FILE", options->file, "Area file to explore")->required();
    cmd->add_flag("--html", options->html,
                  "Print the HTML fragments exactly as the Explorer's view receives them, a "
                  "line end after each command's output");
    cmd->callback([options] { runExplore(*options); });
}

} // namespace area::cli
