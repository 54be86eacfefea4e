#include "core/format/SaveSignals.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>
#include <iterator>
#include <mutex>
#include <unistd.h>

namespace area::detail {

namespace {

// What the handler reads: fixed buffers and lock-free flags, as a signal handler may only
// touch those. Slots are shared by every save under way (Save All, several threads).
constexpr int kSlots = 16;
constexpr int kCaught[] = {SIGINT, SIGTERM, SIGHUP};

char paths[kSlots][PATH_MAX];
std::atomic<bool> slotUsed[kSlots];
std::atomic<int> sections{0};
std::atomic<int> pendingSignal{0};

std::mutex setupMutex;
int guards = 0;
struct sigaction previous[std::size(kCaught)];
bool installed[std::size(kCaught)];

void removeTracked() {
    for (int i = 0; i < kSlots; ++i)
        if (slotUsed[i].load())
            ::unlink(paths[i]);
}

// Ends the process as the signal would have: its default action, raised again.
void endWith(int signal) {
    removeTracked();
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
    ::raise(signal);
}

void onSignal(int signal) {
    if (sections.load() > 0) {
        pendingSignal.store(signal);
        return;
    }
    endWith(signal);
}

} // namespace

SaveSignalGuard::SaveSignalGuard() {
    std::lock_guard lock(setupMutex);
    if (guards++ > 0)
        return;
    for (std::size_t i = 0; i < std::size(kCaught); ++i) {
        installed[i] = false;
        if (::sigaction(kCaught[i], nullptr, &previous[i]) != 0 ||
            previous[i].sa_handler != SIG_DFL || (previous[i].sa_flags & SA_SIGINFO))
            continue;
        struct sigaction action {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        for (int other : kCaught)
            sigaddset(&action.sa_mask, other);
        installed[i] = ::sigaction(kCaught[i], &action, nullptr) == 0;
    }
}

SaveSignalGuard::~SaveSignalGuard() {
    for (int slot : slots_)
        if (slot >= 0)
            slotUsed[slot].store(false);
    std::lock_guard lock(setupMutex);
    if (--guards > 0)
        return;
    for (std::size_t i = 0; i < std::size(kCaught); ++i)
        if (installed[i])
            ::sigaction(kCaught[i], &previous[i], nullptr);
}

void SaveSignalGuard::track(const std::string& path) {
    if (path.size() >= PATH_MAX)
        return;
    int* own = std::find(std::begin(slots_), std::end(slots_), -1);
    if (own == std::end(slots_))
        return;
    std::lock_guard lock(setupMutex);
    for (int i = 0; i < kSlots; ++i) {
        // Written first, then marked in use: the handler never reads a name being written.
        if (slotUsed[i].load())
            continue;
        std::memcpy(paths[i], path.c_str(), path.size() + 1);
        slotUsed[i].store(true);
        *own = i;
        return;
    }
    // Every slot taken: the file is only removed by the save itself.
}

void SaveSignalGuard::untrack(const std::string& path) {
    for (int& own : slots_) {
        if (own >= 0 && path == paths[own]) {
            slotUsed[own].store(false);
            own = -1;
        }
    }
}

SaveSignalGuard::Section::Section(SaveSignalGuard&) {
    ++sections;
}

SaveSignalGuard::Section::~Section() {
    if (--sections == 0) {
        const int signal = pendingSignal.exchange(0);
        if (signal != 0)
            endWith(signal);
    }
}

} // namespace area::detail
