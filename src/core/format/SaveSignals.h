#pragma once

// A save that Ctrl+C, SIGTERM or a closed terminal (SIGHUP) stops removes its temporary
// files before the process ends, in the editor and in areatool alike.

#include <string>

namespace area::detail {

// While one lives, a signal that would end the process first removes the files registered
// with it. Only signals whose action is the default are caught: one the program ignores
// (nohup) or handles itself stays as it was.
class SaveSignalGuard {
  public:
    SaveSignalGuard();
    ~SaveSignalGuard();
    SaveSignalGuard(const SaveSignalGuard&) = delete;
    SaveSignalGuard& operator=(const SaveSignalGuard&) = delete;

    // A file the save made: removed when a signal ends the process.
    void track(const std::string& path);
    void untrack(const std::string& path);

    // While a file is overwritten in place, a signal waits: the process ends once the file
    // is whole again, when the section ends.
    class Section {
      public:
        explicit Section(SaveSignalGuard& guard);
        ~Section();
        Section(const Section&) = delete;
        Section& operator=(const Section&) = delete;
    };

  private:
    int slots_[4] = {-1, -1, -1, -1};
};

} // namespace area::detail
