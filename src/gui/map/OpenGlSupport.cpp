#include "gui/map/OpenGlSupport.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QSurfaceFormat>

namespace area {

namespace {
constexpr int kMajor = 3;
constexpr int kMinor = 3;
} // namespace

QSurfaceFormat mapSurfaceFormat() {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(kMajor, kMinor);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    format.setAlphaBufferSize(8);
    format.setSamples(4);
    return format;
}

QString openGlProblem() {
    // Probing first keeps a display without OpenGL (no driver, a remote display) from ever
    // reaching a GL widget, which could not draw and might take the program down with it.
    QOpenGLContext context;
    context.setFormat(mapSurfaceFormat());
    if (!context.create())
        return QStringLiteral("This display offers no OpenGL.");
    const QSurfaceFormat made = context.format();
    if (made.version() < qMakePair(kMajor, kMinor))
        return QStringLiteral("This display offers OpenGL %1.%2; the map needs %3.%4.")
            .arg(made.majorVersion())
            .arg(made.minorVersion())
            .arg(kMajor)
            .arg(kMinor);
    QOffscreenSurface surface;
    surface.setFormat(made);
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return QStringLiteral("OpenGL could not draw on this display.");
    context.doneCurrent();
    return {};
}

} // namespace area
