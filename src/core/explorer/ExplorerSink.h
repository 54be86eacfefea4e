#pragma once

#include <string_view>

namespace area {

// Where the Explorer's views write: HTML fragments appended at the end of the page, and the
// one-line status text under it. The panel, the command line and the tests each provide one.
class ExplorerSink {
  public:
    virtual ~ExplorerSink() = default;
    virtual void appendHtml(std::string_view fragment) = 0;
    virtual void setStatusText(std::string_view text) = 0;
};

} // namespace area
