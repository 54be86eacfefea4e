#include "gui/base/LoadReportWarning.h"

#include "gui/base/TextConvert.h"

namespace area {

void warnAboutLoadReport(Interaction& interaction, const LoadReport& report) {
    if (report.empty())
        return;
    // The details name vnums and headers as the file wrote them (Windows-1252 bytes).
    interaction.warning(toQString(report.summary() + "."), QStringLiteral("Open"),
                        toQString(report.details()));
}

} // namespace area
