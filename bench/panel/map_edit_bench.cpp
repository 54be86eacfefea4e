// How long the open map takes to show a dig, from the edit to the frame that shows it, on
// generated areas of 1,000 to 100,000 rooms in a 640 by 480 view: the room and its exits made,
// the layout followed (rooms keep their cells; no full layout), the buffers filled again and
// the frame drawn. A frame comes every 16 ms: a dig that takes less shows in the next one. Run
// it under `xvfb-run -a -s "-screen 0 1280x1024x24"` with LIBGL_ALWAYS_SOFTWARE=1 to measure
// Mesa's software renderer, or on the display to be measured.

#include "../AreaGenerator.h"
#include "core/editing/MapEditing.h"
#include "core/editing/RoomEditing.h"
#include "core/format/AreaReader.h"
#include "core/map/LiveLayout.h"
#include "gui/map/MapView.h"
#include "gui/map/OpenGlSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Result {
    double editMs = 0;  // the dig and the layout followed
    double showMs = 0;  // the view's data made again
    double frameMs = 0; // from the edit to the frame swapped
    std::size_t fullLayouts = 0;
};

Result measure(std::size_t rooms, int digs) {
    area::AreaModel model;
    area::replaceAreaFromText(area::bench::generateArea(rooms), model);
    model.sortByVnumText();
    area::LiveLayout live;
    area::MapView view(model, live.follow(model));
    view.setFormat(area::mapSurfaceFormat());
    view.resize(640, 480);
    int frames = 0;
    QObject::connect(&view, &QOpenGLWidget::frameSwapped, [&frames] { ++frames; });
    view.show();
    QElapsedTimer clock;
    clock.start();
    while (frames == 0 && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const std::size_t fullBefore = live.fullLayouts();

    std::vector<double> edit, show, frame;
    int from = static_cast<int>(model.rooms.size() / 2);
    long long vnum = 900000;
    for (int i = 0; i < digs; ++i) {
        // A room with a free cell beside it; the dig goes there.
        int direction = -1;
        while (direction < 0) {
            const area::GridPoint cell = live.layout().rooms[static_cast<std::size_t>(from)].place;
            for (int d = 0; d < 4 && direction < 0; ++d)
                if (!model.rooms[static_cast<std::size_t>(from)].exits[d].inUse() &&
                    live.roomAt(area::plus(cell, area::directionStep(d))) < 0)
                    direction = d;
            if (direction < 0)
                from = (from + 7) % static_cast<int>(model.rooms.size());
        }
        const int before = frames;
        clock.restart();
        const area::DigOutcome dug =
            area::digRoom(model, {from, direction, -1, std::to_string(vnum++), area::Exit{}});
        live.follow(model);
        edit.push_back(double(clock.nsecsElapsed()) / 1e6);
        view.showArea(model, live.layout());
        show.push_back(double(clock.nsecsElapsed()) / 1e6 - edit.back());
        while (frames == before && clock.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        frame.push_back(double(clock.nsecsElapsed()) / 1e6);
        from = dug.room;
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    return {median(edit), median(show), median(frame), live.fullLayouts() - fullBefore};
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString problem = area::openGlProblem();
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "map_edit_bench: no OpenGL 3.3 here: %s\n", qPrintable(problem));
        return 1;
    }
    const int digs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    std::printf("%10s %12s %12s %16s %14s\n", "rooms", "dig+follow", "view data", "edit to frame",
                "full layouts");
    for (std::size_t rooms : {1000u, 10000u, 100000u}) {
        const Result r = measure(rooms, digs);
        std::printf("%10zu %9.2f ms %9.2f ms %13.2f ms %14zu\n", rooms, r.editMs, r.showMs,
                    r.frameMs, r.fullLayouts);
        std::fflush(stdout);
    }
    return 0;
}
