#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Names and passwords must come back from the user base exactly as they were
// typed: a character windows-1251 lacks would be stored as "?" and a line
// break would split the record, so that the user could never sign in with
// what he typed. The sentence naming the first character of `texts` that
// cannot be stored, or nothing when all of them can.
std::optional<QString> unstorableTextMessage(const QStringList& texts);
