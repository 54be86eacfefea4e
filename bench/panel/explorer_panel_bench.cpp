// The Explorer panel must not slow down as its page fills: the walk of explorer_bench.cpp,
// typed into a panel on show (offscreen) and painted after each command, timed (CPU time)
// per thousand commands.

#include "../ExplorerWalk.h"
#include "core/MemorySettings.h"
#include "core/Session.h"
#include "gui/base/Document.h"
#include "gui/base/Interaction.h"
#include "gui/base/Shell.h"
#include "gui/explorer/ExplorerPanel.h"

#include <QApplication>
#include <QTextBrowser>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// Shows nothing: the walk never asks a question.
class SilentInteraction : public area::Interaction {
  public:
    // Nothing is shown and nothing is waited for, so the walk runs without a user.
    void message(const QString&, const QString&) override {}
    // Any question the panel asks comes back as Cancel at once.
    Answer question(const QString&, const QString&, Buttons) override { return Answer::Cancel; }
    QString openFileName(const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&, const QString&) override {
        return {};
    }
    // -1 lies outside every index of the list, so no entry is chosen.
    int choose(const QString&, const QString&, const QStringList&) override { return -1; }
    bool openUrl(const QUrl&) override { return false; }
};

// Hosts the one panel, as the main window would.
class BenchShell : public area::Shell {
  public:
    // The session is held by reference and must outlive the shell; the document is built over that
    // same session.
    explicit BenchShell(area::Session& session) : session_(session), document_(session) {}
    area::Session& session() override { return session_; }
    area::Document& document() override { return document_; }
    area::Interaction& interaction() override { return interaction_; }
    QWidget* dialogParent() override { return nullptr; }
    void showPanel(area::PanelKind) override {}
    area::Panel* currentPanel() const override { return nullptr; }
    void storePendingEdits() override {}

  protected:
    // Editor states are kept under their type in states_, which lives as long as the shell.
    std::map<std::type_index, std::shared_ptr<void>>& editorStates() override { return states_; }

  private:
    area::Session& session_;
    area::Document document_;
    SilentInteraction interaction_;
    std::map<std::type_index, std::shared_ptr<void>> states_;
};

// Builds the walk's area and script once, then types the whole script into one panel and records
// the CPU time of each block of a thousand commands.
void BM_ExplorerPanelWalk(benchmark::State& state) {
    area::MemorySettings settings;
    area::Session session(settings);
    session.model = area::bench::makeWalkArea();
    const auto script = area::bench::makeWalkScript();
    BenchShell shell(session);

    // Integer division: a walk of 12,500 commands gives 12 blocks, and the last 500 commands are
    // never typed.
    constexpr int kBlocks = area::bench::kWalkCommands / 1000;
    double blocks[kBlocks] = {};
    for (auto _ : state) {
        // The room is cleared so that each run starts the panel from the same place.
        session.explorerRoom.clear();
        area::ExplorerPanel panel(shell);
        panel.resize(800, 600);
        panel.show();
        // The first show and paint happen here, before any clock starts, so block 0 is not charged
        // with them.
        QCoreApplication::processEvents();
        for (int block = 0; block < kBlocks; ++block) {
            const double start = area::bench::processCpuMs();
            for (int i = block * 1000; i < (block + 1) * 1000; ++i) {
                panel.runCommand(QString::fromStdString(script[static_cast<std::size_t>(i)]));
                QCoreApplication::processEvents(); // paint, as the event loop would
            }
            blocks[block] = area::bench::processCpuMs() - start;
        }
    }
    // With one iteration, these counters hold that single run. A first block of 120 ms and a last
    // block of 240 ms give last_over_first = 2; a value near 1 means the panel did not slow down.
    state.counters["first1000_ms"] = blocks[0];
    state.counters["last1000_ms"] = blocks[kBlocks - 1];
    state.counters["last_over_first"] = blocks[kBlocks - 1] / blocks[0];
    // Setting this variable prints every block's time, not only the first and the last.
    if (qEnvironmentVariableIsSet("EXPLORER_BENCH_BLOCKS"))
        for (int block = 0; block < kBlocks; ++block)
            std::fprintf(stderr, "block %d: %.0f ms\n", block, blocks[block]);
}
// A single run of the whole walk, reported in milliseconds.
BENCHMARK(BM_ExplorerPanelWalk)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    // The offscreen platform is used unless the caller has already chosen one, so the bench needs
    // no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The QApplication must exist before any widget is made inside the benchmark.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
