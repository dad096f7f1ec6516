// The paragraph sequence the reader steps through, read from the contents file.

#include "../FuzzTarget.h"

#include "core/reader/ParagraphSequence.h"

LUMORA_FUZZ_TARGET(paragraphs)
{
    const auto sequence = ParagraphSequence::load(fuzz::writeScratchFile(QStringLiteral("soderjanie.txt"), input));
    if (!sequence)
        return;
    for (const QString& title : sequence->titles()) {
        if (const auto next = sequence->after(title))
            fuzz::require(!next->isEmpty(), "a step never leads to an empty page");
        if (const auto previous = sequence->before(title))
            fuzz::require(!previous->isEmpty(), "a step never leads to an empty page");
        (void)coursebounds::isFirstParagraph(title);
        (void)coursebounds::isLastParagraph(title);
    }
}
