// Questions brought in from Aiken: what is taken is a question a test can
// ask, and every question read names its line.

#include "ImportFuzz.h"

LUMORA_FUZZ_TARGET(aiken)
{
    const QByteArray bytes = input.toByteArray();
    fuzz::requireQuestionsFit(readAiken(bytes), importLines(bytes).size());
}
