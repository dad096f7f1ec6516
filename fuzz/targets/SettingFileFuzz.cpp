// The one-number setting files (answer time, error display), the countdown
// the answer time starts, and the rewrite: a number written reads back.

#include "../FuzzTarget.h"

#include "core/common/SettingFile.h"
#include "core/testing/AnswerTime.h"

LUMORA_FUZZ_TARGET(settingfile)
{
    const QString path = fuzz::writeScratchFile(QStringLiteral("14_16.jpg"), input);
    const auto value = readSettingFile(path);
    Countdown countdown;
    countdown.start(readAnswerTimeSetting(path));
    // Every limited countdown reaches its time-out within 9 minutes, the
    // longest answer time a setting can give.
    bool timedOut = countdown.unlimited();
    for (int second = 0; second < 9 * 60 + 1 && !timedOut; ++second)
        timedOut = countdown.tick() == Countdown::Tick::TimeOut;
    fuzz::require(timedOut, "a limited countdown times out");
    if (!value || !*value)
        return;
    const QString copy = fuzz::scratchFolder() + QStringLiteral("/copy.jpg");
    fuzz::require(writeSettingFile(copy, **value).ok(), "the setting is written");
    const auto again = readSettingFile(copy);
    fuzz::require(again && *again == *value, "the number reads back");
}
