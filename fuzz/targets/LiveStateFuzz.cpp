// A student computer's live test state as the console reads it, and the row it shows.

#include "../FuzzTarget.h"

#include "core/network/ConsolePage.h"
#include "core/network/LiveValues.h"

LUMORA_FUZZ_TARGET(livestate)
{
    LiveValues values;
    applyLiveFile(input.toByteArray(), values);
    const ConsoleRow row = consoleRow(7, values, LiveContact{}, PollClock::time_point{});
    fuzz::require(row.barMaximum >= 1, "the bar has a maximum of at least 1");
    fuzz::require(row.barValue >= 1 && row.barValue <= row.barMaximum, "the bar's value lies within it");
}
