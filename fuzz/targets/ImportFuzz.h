#pragma once

#include "../FuzzTarget.h"

#include "core/authoring/QuestionImport.h"

namespace fuzz {

// What every import gives: taken questions a test can ask, and the line of
// every question within the file.
inline void requireQuestionsFit(const ImportResult& result, qsizetype lineCount)
{
    for (const ImportedQuestion& found : result.found) {
        require(found.question.right >= 1 && found.question.right <= 5, "a taken question has one right answer");
        require(found.line >= 1 && found.line <= lineCount, "a taken question names a line of the file");
    }
    for (const SkippedQuestion& skipped : result.skipped)
        require(skipped.line >= 1 && skipped.line <= lineCount, "a skipped question names a line of the file");
}

} // namespace fuzz
