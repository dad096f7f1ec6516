#include "gui/common/ProgramIcon.h"

#include "core/common/DataPath.h"

QIcon programIcon(const DataRoot& data)
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(data.file(QStringLiteral("jpg\\skin\\icon\\lumora_%1.png").arg(size)), QSize(size, size));
    return icon;
}
