#include "core/network/ComputerCount.h"

#include "core/common/NumberForm.h"

#include <cmath>

ComputerCountAnswer judgeComputerCount(const QString& typed)
{
    using Kind = ComputerCountAnswer::Kind;
    const double value = numberform::read(typed);
    if (value < 0 || value == 50)
        return {};
    // A fraction below one is refused like zero: the walk would visit no
    // computer and write an empty map.
    if (value < 1)
        return {Kind::Refused, 0, QStringLiteral("У вас что 0 компьютеров?")};
    if (value > 50)
        return {Kind::Refused, 0, QStringLiteral("Ладно врать-то 50 компьютеров у них!")};
    return {Kind::Accepted, static_cast<int>(std::floor(value)), {}};
}
