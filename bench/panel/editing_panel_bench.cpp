// Editing a large area must feel like editing a small one: on generated areas of 50,000 and
// 100,000 rooms, opening to a usable room panel, storing a room by picking another, undoing
// and filtering the room list, each timed (processor time) and given as a ratio to loading
// the same file without the GUI (openAreaFile). The goals, printed with met/missed at the
// end: open at most 1.5x the load; a single edit and an undo at most 1% of it, worst case,
// and no dearer at 100,000 rooms than at 50,000; a key in the filter within one frame.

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
    int choose(const QString&, const QString&, const QStringList&) override { return -1; }
    bool openUrl(const QUrl&) override { return false; }
};

// Lets the window do what the event loop would: lay out, paint, deliver queued signals and
// delete what was left to deleteLater (a panel closed by an open). processEvents alone never
// deletes those outside a running loop: each open would leave its panel behind, still
// following every edit and undo of the area, which the program's own loop never does.
void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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

QString writeArea(const QTemporaryDir& dir, std::size_t rooms) {
    const std::string text = area::bench::generateArea(rooms);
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
bool showsFirstRoom(area::MainWindow& window, const area::Session& session, std::size_t rooms) {
    area::Panel* panel = window.currentPanel();
    if (!panel || !panel->isVisible() || session.model.rooms.empty())
        return false;
    auto* list = panel->findChild<QListView*>(QStringLiteral("roomList"));
    auto* name = panel->findChild<QLineEdit*>(QStringLiteral("roomName"));
    return list && name && list->model()->rowCount() == static_cast<int>(rooms) &&
           list->currentIndex().row() == 0 &&
           name->text() == QString::fromLatin1(session.model.rooms[0].name.c_str());
}

// What one size gave, for the goals printed at the end.
struct Figures {
    std::size_t rooms = 0;
    double loadMs = 0, openMs = 0;
    double editMedian = 0, editWorst = 0, undoMedian = 0, undoWorst = 0;
    double filterKeyWorst = 0, filterClear = 0;
};
std::vector<Figures> measured;

void BM_EditingLargeArea(benchmark::State& state) {
    const auto rooms = static_cast<std::size_t>(state.range(0));
    QTemporaryDir dir;
    const QString path = writeArea(dir, rooms);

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
                for (int spins = 0; !showsFirstRoom(window, session, rooms); ++spins) {
                    if (spins > 1000)
                        qFatal("the room panel never showed the first room");
                    QCoreApplication::processEvents();
                }
                settle(); // the panel the open closed goes with it
            }));
        }

        // Select-store-select: type a new name, pick another room; the pick stores it.
        auto* list = find<QListView>(window, "roomList");
        auto* name = find<QLineEdit>(window, "roomName");
        for (int i = 0; i < kEdits; ++i) {
            const int next = (i % 2 == 0) ? static_cast<int>(rooms) / 2 + i : i;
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

    if (qEnvironmentVariableIsSet("BENCH_VERBOSE")) {
        for (double e : edits)
            std::fprintf(stderr, "edit %.2f\n", e);
        for (double u : undos)
            std::fprintf(stderr, "undo %.2f\n", u);
        for (double k : filterKeys)
            std::fprintf(stderr, "key %.2f\n", k);
    }
    Figures f;
    f.rooms = rooms;
    f.loadMs = best(loads);
    f.openMs = best(opens);
    f.editMedian = median(edits);
    f.editWorst = worst(edits);
    f.undoMedian = median(undos);
    f.undoWorst = worst(undos);
    f.filterKeyWorst = worst(filterKeys);
    f.filterClear = worst(filterClears);
    measured.push_back(f);
    state.counters["load_ms"] = f.loadMs;
    state.counters["open_over_load"] = f.openMs / f.loadMs;
    state.counters["edit_pct_worst"] = 100 * f.editWorst / f.loadMs;
    state.counters["undo_pct_worst"] = 100 * f.undoWorst / f.loadMs;
    state.counters["filter_key_ms_worst"] = f.filterKeyWorst;
    state.counters["filter_clear_ms"] = f.filterClear;
}
BENCHMARK(BM_EditingLargeArea)
    ->Arg(50000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void report(const char* what, double value, double limit, const char* unit) {
    std::printf("  %-52s %7.2f%s  (target <= %.1f%s)  %s\n", what, value, unit, limit, unit,
                value <= limit ? "met" : "MISSED");
}

void printGoals() {
    for (const Figures& f : measured) {
        std::printf("\nEditing goals, %zu rooms (processor time; load without the GUI, best of "
                    "%d: %.1f ms):\n",
                    f.rooms, kOpens, f.loadMs);
        std::printf("  open %.1f ms; edit median %.2f ms, worst %.2f ms; undo median %.2f ms, "
                    "worst %.2f ms; filter key worst %.2f ms, clear %.2f ms\n",
                    f.openMs, f.editMedian, f.editWorst, f.undoMedian, f.undoWorst,
                    f.filterKeyWorst, f.filterClear);
        report("open to the room panel / load", f.openMs / f.loadMs, 1.5, "x");
        report("one edit (type a name, pick a room), worst / load", 100 * f.editWorst / f.loadMs,
               1.0, "%");
        report("undo of that edit, worst / load", 100 * f.undoWorst / f.loadMs, 1.0, "%");
        report("a key in the room filter, worst", f.filterKeyWorst, 16.0, " ms");
    }
    if (measured.size() == 2) {
        const Figures& small = measured[0];
        const Figures& large = measured[1];
        std::printf("\nEditing %zu rooms against %zu (an edit costs what it touched):\n",
                    large.rooms, small.rooms);
        report("edit median, large / small", large.editMedian / small.editMedian, 1.2, "x");
        report("undo median, large / small", large.undoMedian / small.undoMedian, 1.2, "x");
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printGoals();
    return 0;
}
