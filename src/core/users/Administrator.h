#pragma once

#include <QString>

// The administrator is the user whose first name and surname are both
// "admin": he alone may open the administration.
namespace administrator {

QString name();
bool isNamed(const QString& firstName, const QString& surname);

} // namespace administrator
