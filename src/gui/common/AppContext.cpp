#include "gui/common/AppContext.h"

#include <QApplication>
#include <QDialog>

AppContext::AppContext(CommonState& commonState, SoundEffects& soundEffects)
    : common(commonState)
    , sounds(soundEffects)
    , runModal([](QDialog& dialog) { return dialog.exec(); })
    , endProgram([](int exitCode) { QApplication::exit(exitCode); })
{
}
