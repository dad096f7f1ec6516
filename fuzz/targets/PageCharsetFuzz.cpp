// A course page's charset detection and decoding, and the title shown for it.

#include "../FuzzTarget.h"

#include "core/reader/CoursePage.h"

LUMORA_FUZZ_TARGET(pagecharset)
{
    const QByteArray bytes = input.toByteArray();
    (void)namedCharset(bytes);
    const QString page = decodePage(bytes);
    fuzz::require(shownTitle(page).size() <= kShownTitleLength, "a shown title is cut to its length");
}
