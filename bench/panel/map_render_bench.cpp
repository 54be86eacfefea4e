// Frames a second the area map draws while it turns (the right arrow held), on generated areas
// of 1,000, 10,000 and 100,000 rooms, in a 640 by 480 view with the vnums on, from the start
// view and close to the middle room (F), where only the blocks of the grid in view are drawn. Run
// it on the display to be measured; under `xvfb-run -a -s "-screen 0 1280x1024x24"` with
// LIBGL_ALWAYS_SOFTWARE=1 it measures Mesa's software renderer. The view asks for a frame
// every 16 ms, so 60 is the most it can show. On a busy machine the frames a second fall with
// the share of the processor the bench gets; the processor time a frame takes (all threads,
// the renderer's included) does not, and tells what an idle machine would show.

#include "../AreaGenerator.h"
#include "core/format/AreaReader.h"
#include "core/map/MapLayout.h"
#include "gui/map/MapView.h"
#include "gui/map/OpenGlSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

struct Result {
    double madeMs = 0; // laying out and filling the buffers' data
    double firstFrameMs = 0;
    double framesPerSecond = 0;
    double cpuMsPerFrame = 0; // processor time of every thread of the process
    int boxesDrawn = 0;       // in the last frame
};

void wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

Result measure(std::size_t rooms, int seconds, bool closeUp) {
    area::AreaModel model;
    area::replaceAreaFromText(area::bench::generateArea(rooms), model);
    model.sortByVnumText();
    Result result;
    QElapsedTimer clock;
    clock.start();
    area::MapView view(model);
    result.madeMs = double(clock.nsecsElapsed()) / 1e6;
    view.setFormat(area::mapSurfaceFormat());
    view.resize(640, 480);
    int frames = 0;
    QObject::connect(&view, &QOpenGLWidget::frameSwapped, [&frames] { ++frames; });
    clock.restart();
    view.show();
    while (frames == 0 && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    result.firstFrameMs = double(clock.nsecsElapsed()) / 1e6;
    view.setFocus();
    if (closeUp) {
        view.setSelectedRoom(static_cast<int>(rooms / 2));
        QKeyEvent frame(QEvent::KeyPress, Qt::Key_F, Qt::NoModifier);
        QApplication::sendEvent(&view, &frame);
    }
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(&view, &press);
    wait(300); // settle
    frames = 0;
    clock.restart();
    const std::clock_t cpuStart = std::clock();
    wait(seconds * 1000);
    result.framesPerSecond = frames / (double(clock.nsecsElapsed()) / 1e9);
    result.cpuMsPerFrame =
        double(std::clock() - cpuStart) * 1000 / CLOCKS_PER_SEC / std::max(frames, 1);
    result.boxesDrawn = view.boxesDrawn();
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(&view, &release);
    return result;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString problem = area::openGlProblem();
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "map_render_bench: no OpenGL 3.3 here: %s\n", qPrintable(problem));
        return 1;
    }
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::printf("%10s %6s %12s %14s %10s %16s %8s\n", "rooms", "view", "view made", "first frame",
                "frames/s", "cpu a frame", "boxes");
    for (std::size_t rooms : {1000u, 10000u, 100000u}) {
        for (bool closeUp : {false, true}) {
            const Result r = measure(rooms, seconds, closeUp);
            std::printf("%10zu %6s %9.1f ms %11.1f ms %10.1f %13.1f ms %8d\n", rooms,
                        closeUp ? "close" : "start", r.madeMs, r.firstFrameMs, r.framesPerSecond,
                        r.cpuMsPerFrame, r.boxesDrawn);
            std::fflush(stdout);
        }
    }
    return 0;
}
