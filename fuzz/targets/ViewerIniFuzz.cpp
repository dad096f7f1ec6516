// The viewers' ini file and its rewrite: every pair but "[T01]" stays as it
// was, and a rewritten file needs no further rewrite.

#include "../FuzzTarget.h"

#include "core/common/LineFile.h"
#include "core/shell/ViewerInstall.h"

LUMORA_FUZZ_TARGET(viewerini)
{
    const auto lines = linefile::read(fuzz::writeScratchFile(QStringLiteral("zor.ini"), input));
    if (!lines)
        return;
    const QString dataFolder = QStringLiteral("/opt/Lumora/data");
    const auto rewritten = rewriteViewerIni(*lines, dataFolder);
    if (!rewritten)
        return;
    fuzz::require(rewritten->size() % 2 == 0 && rewritten->size() >= lines->size(), "pairs are kept whole");
    for (qsizetype i = 0; i + 1 < rewritten->size(); i += 2) {
        const QString& section = rewritten->at(i);
        if (section == QLatin1String("[T01]")) {
            fuzz::require(rewritten->at(i + 1) == dataFolder, "every [T01] names the data folder");
        } else {
            fuzz::require(i < lines->size() && lines->at(i) == section, "other sections stay in place");
            const QString was = i + 1 < lines->size() ? lines->at(i + 1) : QString();
            fuzz::require(rewritten->at(i + 1) == was, "other values stay as they were");
        }
    }
    fuzz::require(!rewriteViewerIni(*rewritten, dataFolder), "a rewritten file is not rewritten again");
}
