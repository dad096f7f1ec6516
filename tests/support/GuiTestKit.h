#pragma once

#include "core/shell/AppState.h"
#include "gui/common/AppContext.h"
#include "gui/network/NetworkContext.h"
#include "gui/reader/ReaderContext.h"
#include "gui/testing/TestingContext.h"
#include "platform/SoundEffects.h"
#include "support/TempDataFolder.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QList>
#include <QLockFile>
#include <QStringList>
#include <QTest>

#include <functional>
#include <memory>

// The clock of the program's gesture guard in a test. Left running it moves on
// a minute at every reading, as if the user took his time between any two
// gestures; a test of quick gestures holds it and lets the time pass itself.
class GestureTestClock {
public:
    qint64 read()
    {
        if (!held_)
            now_ += 60'000;
        return now_;
    }
    void hold() { held_ = true; }
    void pass(int milliseconds) { now_ += milliseconds; }

private:
    qint64 now_ = 0;
    bool held_ = false;
};

// One program's worth of state over a temporary data folder, with modal
// windows answered by the test instead of a user.
class GuiTestKit {
public:
    GuiTestKit();

    TempDataFolder data;
    AppState state;
    std::unique_ptr<SoundEffects> sounds;
    std::unique_ptr<AppContext> context;
    GestureTestClock gestureClock;

    // What the testing and reader windows are given over this state.
    TestingContext testing() { return {*context, state.user, state.testing}; }
    ReaderContext reader() { return {*context, state.user, state.reader}; }
    NetworkContext network() { return {*context, state.user, state.testing, state.network}; }

    // The next modal window is handed to the next answer; with none queued
    // it is closed as a plain accept. Every modal window is recorded.
    using ModalAnswer = std::function<void(QDialog&)>;
    void answerNextModal(ModalAnswer answer) { answers_.append(std::move(answer)); }
    QStringList modalsShown; // objectName of each modal window run

private:
    QList<ModalAnswer> answers_;
};

// Another program writing the user base: it holds the base's lock until the
// program has waited `steps` steps for it, and records what the busy notice
// said meanwhile. `duringWait` runs at the first step, while the notice shows.
class OtherUserBaseWriter {
public:
    OtherUserBaseWriter(GuiTestKit& kit, int steps, std::function<void()> duringWait = {});

    int stepsWaited() const { return *stepsWaited_; }
    QString noticeShown() const { return *noticeShown_; }
    // The other program is done before the program has waited `steps`.
    void release() { lock_->unlock(); }

private:
    std::shared_ptr<QLockFile> lock_;
    std::shared_ptr<int> stepsWaited_ = std::make_shared<int>(0);
    std::shared_ptr<QString> noticeShown_ = std::make_shared<QString>();
};

// The text of a warning window, which it closes.
QString warningOf(QDialog& dialog);

// A left click in the middle of a widget.
void clickOn(QWidget* widget);

// Deletes every window; a window owned by another one goes with its owner.
void deleteAllWindows();

// Types text key by key into a widget, Cyrillic included (QTest::keyClicks only maps ASCII).
void typeText(QWidget* widget, const QString& text);

// Chooses the next entry of a list with the keyboard, as the user would.
void chooseNext(QComboBox* list);

QStringList listEntries(const QComboBox* list);

// The child of `window` with this objectName, failing the test when missing.
template <typename Widget> Widget* child(QObject* window, const QString& name)
{
    auto* found = window->findChild<Widget*>(name);
    if (!found)
        qWarning("no child named %s", qPrintable(name));
    return found;
}

// The shown top-level window with this objectName: the one the program
// opened in answer to a click. nullptr when none is shown.
template <typename Window> Window* shownWindow(const QString& name)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name && widget->isVisible())
            return qobject_cast<Window*>(widget);
    }
    return nullptr;
}
