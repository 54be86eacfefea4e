/*
 * Runs one external program found on the search path, throwing its output away and passing its
 * errors through, and reduces what happened to Missing, Ran or Failed.
 */
#include "gui/powertoys/DesktopDatabaseTools.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace area {

namespace {
constexpr int kToolTimeoutMs = 30000;
}

ToolRun runDesktopDatabaseTool(const std::string& program,
                               const std::vector<std::string>& arguments) {
    const QString path = QStandardPaths::findExecutable(QString::fromStdString(program));
    if (path.isEmpty())
        return ToolRun::Missing;
    QStringList args;
    for (const std::string& argument : arguments)
        args << QString::fromStdString(argument);
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(path, args);
    // Each wait has its own 30-second limit, so a run ends after about 61 seconds at most; the
    // extra second is the wait after a kill.
    if (!process.waitForStarted(kToolTimeoutMs))
        return ToolRun::Failed;
    if (!process.waitForFinished(kToolTimeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return ToolRun::Failed;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0
               ? ToolRun::Ran
               : ToolRun::Failed;
}

} // namespace area
