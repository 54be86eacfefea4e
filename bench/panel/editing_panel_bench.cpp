// Editing a large area must feel like editing a small one: on the generated 100,000-room area,
// opening to a usable room panel, storing a room by picking another, undoing and filtering
// the room list, each timed (processor time) and given as a ratio to loading the same file
// without the GUI (openAreaFile). Targets: open at most 1.5x the load, a single edit and an
// undo at most 1% of it.

#include "../AreaGenerator.h"
#include "../ExplorerWalk.h"
#include "core/MemorySettings.h"
#include "core/Session.h"
#include "core/format/AreaReader.h"
#include "gui/app/MainWindow.h"
#include "gui/base/Interaction.h"
#include "gui/base/Panel.h"
#include "gui/widgets/RecordListModel.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <vector>

namespace {

constexpr std::size_t kRooms = 100000;
constexpr int kOpens = 3;
constexpr int kEdits = 20;

// Shows nothing and answers No: the benchmark never wants to save.
class SilentInteraction : public area::Interaction {
  public:
    void message(const QString&, const QString&) override {}
    void warning(const QString&, const QString&, const QString&) override {}
    Answer question(const QString&, const QString&, Buttons) override { return Answer::No; }
    QString openFileName(const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&, const QString&) override {
        return {};
    }
    bool openUrl(const QUrl&) override { return false; }
};

// Lets the window do what the event loop would: lay out, paint, deliver queued signals.
void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

template <class F> double cpuMs(F&& work) {
    const double start = area::bench::processCpuMs();
    work();
    return area::bench::processCpuMs() - start;
}

double best(const std::vector<double>& times) {
    return *std::min_element(times.begin(), times.end());
}
double worst(const std::vector<double>& times) {
    return *std::max_element(times.begin(), times.end());
}
double median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

QString writeArea(const QTemporaryDir& dir) {
    const std::string text = area::bench::generateArea(kRooms);
    const QString path = dir.filePath(QStringLiteral("bench.are"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()))
        qFatal("cannot write the generated area to %s", qPrintable(path));
    return path;
}

// The command line's load of the file, freeing the model not counted.
double cliLoadMs(const QString& path) {
    area::AreaModel model;
    return cpuMs([&] {
        if (!area::openAreaFile(path.toStdString(), model).ok)
            qFatal("cannot read %s", qPrintable(path));
    });
}

template <class W> W* find(area::MainWindow& window, const char* name) {
    auto* found = window.findChild<W*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no %s on show", name);
    return found;
}

// True when the room panel shows the first room: listed, current, and its name in the form.
bool showsFirstRoom(area::MainWindow& window, const area::Session& session) {
    area::Panel* panel = window.currentPanel();
    if (!panel || !panel->isVisible() || session.model.rooms.empty())
        return false;
    auto* list = panel->findChild<QListView*>(QStringLiteral("roomList"));
    auto* name = panel->findChild<QLineEdit*>(QStringLiteral("roomName"));
    return list && name && list->model()->rowCount() == static_cast<int>(kRooms) &&
           list->currentIndex().row() == 0 &&
           name->text() == QString::fromLatin1(session.model.rooms[0].name.c_str());
}

void BM_EditingLargeArea(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = writeArea(dir);

    area::MemorySettings settings;
    area::Session session(settings);
    SilentInteraction interaction;
    area::MainWindow window(session, interaction);
    window.resize(1000, 700);
    window.start();
    window.show();
    settle();

    std::vector<double> loads, opens, edits, undos, filterKeys, filterClears;
    for (auto _ : state) {
        // Open to a usable room panel, from a new area as at start-up with a file; each open
        // beside a load without the GUI in the same state of the heap.
        for (int i = 0; i < kOpens; ++i) {
            window.newArea();
            settle();
            loads.push_back(cliLoadMs(path));
            opens.push_back(cpuMs([&] {
                if (!window.openArea(path))
                    qFatal("cannot open %s", qPrintable(path));
                for (int spins = 0; !showsFirstRoom(window, session); ++spins) {
                    if (spins > 1000)
                        qFatal("the room panel never showed the first room");
                    QCoreApplication::processEvents();
                }
            }));
        }

        // Select-store-select: type a new name, pick another room; the pick stores it.
        auto* list = find<QListView>(window, "roomList");
        auto* name = find<QLineEdit>(window, "roomName");
        for (int i = 0; i < kEdits; ++i) {
            const int next = (i % 2 == 0) ? static_cast<int>(kRooms) / 2 + i : i;
            edits.push_back(cpuMs([&] {
                name->setText(QStringLiteral("Edited room %1").arg(i));
                list->setCurrentIndex(list->model()->index(next, 0));
                settle();
            }));
        }
        for (int i = 0; i < kEdits; ++i)
            undos.push_back(cpuMs([&] {
                window.undo();
                settle();
            }));

        // Filter: type a vnum a key at a time, then clear the box.
        auto* filter = find<QLineEdit>(window, "recordFilter");
        const QString typed = QStringLiteral("5123");
        for (qsizetype k = 1; k <= typed.size(); ++k)
            filterKeys.push_back(cpuMs([&] {
                filter->setText(typed.left(k));
                settle();
            }));
        filterClears.push_back(cpuMs([&] {
            filter->clear();
            settle();
        }));
    }

    const double loadMs = best(loads);
    state.counters["load_ms"] = loadMs;
    state.counters["open_over_load"] = best(opens) / loadMs;
    state.counters["edit_pct_worst"] = 100 * worst(edits) / loadMs;
    state.counters["undo_pct_worst"] = 100 * worst(undos) / loadMs;
    state.counters["filter_key_pct_worst"] = 100 * worst(filterKeys) / loadMs;
    state.counters["filter_clear_pct"] = 100 * worst(filterClears) / loadMs;
    std::fprintf(stderr,
                 "load (openAreaFile, best of %d): %.1f ms\n"
                 "open to the room panel: best %.1f ms = %.2fx the load (target 1.5x)\n"
                 "edit (type a name, pick a room): median %.2f ms, worst %.2f ms = %.2f%% of the "
                 "load (target 1%%)\n"
                 "undo: median %.2f ms, worst %.2f ms = %.2f%% of the load (target 1%%)\n"
                 "filter, a key: worst %.2f ms = %.2f%% of the load; clear: %.2f ms = %.2f%%\n",
                 kOpens, loadMs, best(opens), best(opens) / loadMs, median(edits), worst(edits),
                 100 * worst(edits) / loadMs, median(undos), worst(undos),
                 100 * worst(undos) / loadMs, worst(filterKeys), 100 * worst(filterKeys) / loadMs,
                 worst(filterClears), 100 * worst(filterClears) / loadMs);
}
BENCHMARK(BM_EditingLargeArea)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
