#pragma once

#include <QString>

class QSurfaceFormat;

namespace area {

// The context the map draws with: OpenGL 3.3 core (buffers, shaders, instancing).
QSurfaceFormat mapSurfaceFormat();

// Whether a context of that kind can be made on this display; empty when it can, else why
// not, in words for the builder.
QString openGlProblem();

} // namespace area
