// The areabuilder program's command line.

#include "GuiTestSupport.h"

#include <QCoreApplication>
#include <QProcess>

namespace area::test {
namespace {

// Runs the program built beside the tests; empty output when it did not finish.
QString runAreabuilder(const QStringList& arguments) {
    QProcess process;
    process.setProgram(QCoreApplication::applicationDirPath() + "/areabuilder");
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start();
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(process.readAll());
}

TEST(CommandLine, VersionAndHelp) {
    if (!QFile::exists(QCoreApplication::applicationDirPath() + "/areabuilder"))
        GTEST_SKIP() << "areabuilder is not built";
    EXPECT_TRUE(runAreabuilder({"--version"}).contains(QLatin1String(AREABUILDER_VERSION)));
    QString help = runAreabuilder({"--help"});
    EXPECT_TRUE(help.contains(QLatin1String("[FILE]"))) << help.toStdString();
    EXPECT_TRUE(help.contains(QLatin1String("--version")));
}

} // namespace
} // namespace area::test
