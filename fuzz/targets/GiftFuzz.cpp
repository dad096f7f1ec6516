// Questions brought in from GIFT: what is taken is a question a test can
// ask, and a GIFT export of it reads back as the same question.

#include "ImportFuzz.h"

#include "core/authoring/QuestionExport.h"

LUMORA_FUZZ_TARGET(gift)
{
    const QByteArray bytes = input.toByteArray();
    const ImportResult result = readGift(bytes);
    fuzz::requireQuestionsFit(result, importLines(bytes).size());

    QList<AuthoredQuestion> complete;
    for (const ImportedQuestion& found : result.found) {
        if (!found.needsAnswers)
            complete.append(found.question);
    }
    const ImportResult again = readGift(exportQuestions(ExportFormat::Gift, QStringLiteral("T"), complete, {}));
    fuzz::require(again.skipped.isEmpty() && again.found.size() == complete.size(), "an export reads back whole");
    for (qsizetype q = 0; q < complete.size(); ++q)
        fuzz::require(again.found[q].question == complete[q], "an export reads back as the same question");
}
