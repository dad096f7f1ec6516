#include "core/users/Administrator.h"

namespace administrator {

QString name()
{
    return QStringLiteral("admin");
}

bool isNamed(const QString& firstName, const QString& surname)
{
    return firstName == name() && surname == name();
}

} // namespace administrator
