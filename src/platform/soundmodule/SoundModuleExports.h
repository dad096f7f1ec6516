#pragma once

#include <QtGlobal>

class QObject;

// The two functions the sound module exports and the program looks up by
// name: declared once here, so that a name or a type cannot drift apart.
extern "C" {
Q_DECL_EXPORT bool lumoraAudioOutputAvailable();
// A QSoundEffect, driven through its properties, slots and signals.
Q_DECL_EXPORT QObject* lumoraNewSoundEffect();
}

namespace soundmodule {

inline constexpr char kFileName[] = "lumora-sound";
inline constexpr char kOutputAvailable[] = "lumoraAudioOutputAvailable";
inline constexpr char kNewSoundEffect[] = "lumoraNewSoundEffect";

using OutputAvailable = decltype(&lumoraAudioOutputAvailable);
using NewSoundEffect = decltype(&lumoraNewSoundEffect);

} // namespace soundmodule
