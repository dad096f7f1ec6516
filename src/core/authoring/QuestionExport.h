#pragma once

#include "core/authoring/BankDocument.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// A test's questions in the formats other testing systems import, as UTF-8.
// GIFT keeps the topic as the question's title (an empty one too), so importing the result
// gives the same questions; neither GIFT nor Aiken can hold a picture (GIFT
// names it in a comment). Empty answers are left out.
enum class ExportFormat { Gift, Aiken, MoodleXml };

// The bytes of a question's picture by its name, nothing when it cannot be read.
using PictureBytes = std::function<std::optional<QByteArray>(const QString& picture)>;

QByteArray exportQuestions(ExportFormat format, const QString& testTitle, const QList<AuthoredQuestion>& questions,
    const PictureBytes& pictures);
