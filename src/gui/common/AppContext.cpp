#include "gui/common/AppContext.h"

#include "gui/common/GestureGuard.h"

#include <QApplication>
#include <QDialog>

AppContext::AppContext(CommonState& commonState, SoundEffects& soundEffects)
    : common(commonState)
    , sounds(soundEffects)
    , runModal([](QDialog& dialog) { return dialog.exec(); })
    , endProgram([](int exitCode) { QApplication::exit(exitCode); })
    , gestures_(std::make_unique<GestureGuard>())
{
}

AppContext::~AppContext() = default;
