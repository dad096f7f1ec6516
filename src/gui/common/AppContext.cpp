#include "gui/common/AppContext.h"

#include "gui/common/GestureGuard.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

AppContext::AppContext(CommonState& commonState, SoundEffects& soundEffects)
    : common(commonState)
    , sounds(soundEffects)
    , runModal([](QDialog& dialog) { return dialog.exec(); })
    , endProgram([](int exitCode) { QApplication::exit(exitCode); })
    , letTimePass([](std::chrono::milliseconds duration) {
        QEventLoop loop;
        QTimer::singleShot(duration, &loop, &QEventLoop::quit);
        loop.exec();
    })
    , gestures_(std::make_unique<GestureGuard>())
{
}

AppContext::~AppContext() = default;

int AppContext::showModal(QDialog& dialog)
{
    const QPointer<QWidget> asking = QApplication::activeWindow();
    const int result = runModal(dialog);
    if (asking && asking->isVisible())
        asking->activateWindow();
    return result;
}
