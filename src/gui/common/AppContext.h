#pragma once

#include "core/common/CommonState.h"
#include "core/common/DataPath.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>

class GestureGuard;
class QDialog;
class SoundEffects;

// What every window of the program is given, whatever its subsystem: the
// shared state, the data folder, the sound channel and the seams tests use to
// answer modal windows and to observe the end of the program.
class AppContext {
public:
    AppContext(CommonState& common, SoundEffects& sounds);
    ~AppContext();

    CommonState& common;
    SoundEffects& sounds;

    DataRoot data() const { return DataRoot(common.programFolder); }
    const QString& skinFolder() const { return common.skinFolder; }

    // Runs a modal window to its end and returns its result; the window that
    // was active gets the keyboard back, whatever the window manager makes of
    // a window without a parent going away.
    int showModal(QDialog& dialog);

    // How showModal runs the window. Tests replace it to answer the window as
    // a user would, without a nested event loop.
    std::function<int(QDialog&)> runModal;

    // Ends the program at once, closing every window without its closing
    // step and writing nothing. Tests replace it to observe the end.
    std::function<void(int exitCode)> endProgram;

    // Lets a short while pass with every window still repainting and its
    // timers running. Tests replace it to pass no real time.
    std::function<void(std::chrono::milliseconds)> letTimePass;

    // Keeps the input meant for one window from acting on the next.
    GestureGuard& gestures() const { return *gestures_; }

private:
    std::unique_ptr<GestureGuard> gestures_;
};
