#include "gui/common/FixedFont.h"

#include <QFontDatabase>
#include <QStringList>

QFont fixedFont(int pointSize)
{
    QFont font;
    font.setFamilies(
        QStringList{QStringLiteral("Fixedsys"), QFontDatabase::systemFont(QFontDatabase::FixedFont).family()});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSize(pointSize);
    return font;
}
