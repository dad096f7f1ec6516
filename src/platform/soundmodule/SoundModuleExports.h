#pragma once

#include <QtGlobal>

class QObject;
class QString;

namespace soundmodule {

enum class SampleType { UInt8, Int16, Int32, Float };

// Samples as a WAV file holds them, interleaved.
struct PcmSound {
    const char* samples = nullptr;
    qint64 size = 0;
    int sampleRate = 0;
    int channels = 0;
    SampleType type = SampleType::Int16;
};

} // namespace soundmodule

// The functions the sound module exports and the program looks up by name:
// declared once here, so that a name or a type cannot drift apart.
extern "C" {
Q_DECL_EXPORT bool lumoraAudioOutputAvailable();
// A QSoundEffect, driven through its properties, slots and signals.
Q_DECL_EXPORT QObject* lumoraNewSoundEffect();
// Plays `sound` and returns once the output has played its first `untilMs`,
// or after `boundMs` at most: true if it got that far, otherwise false with
// the reason in `why`.
Q_DECL_EXPORT bool lumoraPlayToEnd(const soundmodule::PcmSound& sound, int untilMs, int boundMs, QString* why);
}

namespace soundmodule {

inline constexpr char kFileName[] = "lumora-sound";
inline constexpr char kOutputAvailable[] = "lumoraAudioOutputAvailable";
inline constexpr char kNewSoundEffect[] = "lumoraNewSoundEffect";
inline constexpr char kPlayToEnd[] = "lumoraPlayToEnd";

using OutputAvailable = decltype(&lumoraAudioOutputAvailable);
using NewSoundEffect = decltype(&lumoraNewSoundEffect);
using PlayToEnd = decltype(&lumoraPlayToEnd);

} // namespace soundmodule
