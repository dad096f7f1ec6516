#pragma once

#include <QString>

// The start of a question's text as a list shows it, on one line.
inline QString startOfText(const QString& text)
{
    constexpr int kShown = 80;
    const QString line = text.simplified();
    return line.size() <= kShown ? line : line.left(kShown) + QStringLiteral("…");
}
