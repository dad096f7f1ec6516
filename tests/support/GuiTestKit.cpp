#include "support/GuiTestKit.h"

#include "core/common/SoftAssert.h"
#include "gui/common/GestureGuard.h"
#include "platform/Platform.h"

#include <QLabel>

namespace {

// A stated invariant that does not hold ends the test program, so the test fails.
[[maybe_unused]] const bool softAssertsFail = [] {
    softassert::setFailureHandler([](const char* condition, const char* file, int line) {
        qFatal("stated invariant does not hold: %s (%s:%d)", condition, file, line);
    });
    return true;
}();

} // namespace

GuiTestKit::GuiTestKit()
{
    platform::setUserFoldersRoot(data.programFolder() + QStringLiteral("/home"));
    state.common.programFolder = data.programFolder();
    state.common.skinFolder = data.path(QStringLiteral("jpg/skin"));
    sounds = std::make_unique<SoundEffects>(data.path(QStringLiteral("wav")), state.common.soundOn);
    sounds->setAudioAvailable(false);
    sounds->setBeep([] {});
    context = std::make_unique<AppContext>(state.common, *sounds);
    context->gestures().setClock([this] { return gestureClock.read(); });
    context->runModal = [this](QDialog& dialog) {
        modalsShown.append(dialog.objectName());
        if (answers_.isEmpty())
            return static_cast<int>(QDialog::Accepted);
        const ModalAnswer answer = answers_.takeFirst();
        answer(dialog);
        return dialog.result();
    };
    // Waits in steps pass no real time; the windows still get their events.
    context->letTimePass = [](std::chrono::milliseconds) { QCoreApplication::processEvents(); };
}

OtherUserBaseWriter::OtherUserBaseWriter(GuiTestKit& kit, int steps, std::function<void()> duringWait)
    : lock_(std::make_shared<QLockFile>(kit.data.path(QStringLiteral("jpg/2_17.jpg.lck"))))
{
    if (!lock_->lock())
        qWarning("the other writer could not take the lock");
    kit.context->letTimePass
        = [lock = lock_, waited = stepsWaited_, notice = noticeShown_, steps, duringWait](std::chrono::milliseconds) {
              QCoreApplication::processEvents();
              if (++*waited == 1) {
                  if (auto* shown = shownWindow<QLabel>(QStringLiteral("userBaseBusy")))
                      *notice = shown->text();
                  if (duringWait)
                      duringWait();
              }
              if (*waited == steps)
                  lock->unlock();
          };
}

QString warningOf(QDialog& dialog)
{
    QString text = dialog.findChild<QLabel*>(QStringLiteral("lab_info"))->text();
    dialog.accept();
    return text;
}

void clickOn(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void deleteAllWindows()
{
    QList<QWidget*> owners;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->parentWidget())
            owners.append(window);
    }
    qDeleteAll(owners);
}

void typeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void chooseNext(QComboBox* list)
{
    QTest::keyClick(list, Qt::Key_Down);
}

QStringList listEntries(const QComboBox* list)
{
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->itemText(i);
    return entries;
}
