#pragma once

#include "core/testing/QuestionBank.h"
#include "core/testing/TestingState.h"

#include <QString>

struct UserSession;

// The steps of one test run, in the order the runner takes them. Files are
// written by the caller through the live-file writers, from `liveHeader`.
namespace testrun {

// Resets the counters, empties the answer log, loads and shuffles the bank.
Status prepare(TestingState& testing, const QString& bankPath, const UniformDraw& draw);

// Moves on to the next question and returns it; `questionNumber` becomes its 1-based number.
const Question& nextQuestion(TestingState& testing);

// Records answer `chosen` (1..5) to the question on screen in the answer log.
void recordAnswer(TestingState& testing, int chosen);

// Whether the question on screen is the bank's last: its answer ends the run.
bool onLastQuestion(const TestingState& testing);

// Grade, percent and time spent of the finished run.
void finish(TestRun& run);

LiveHeader liveHeader(const UserSession& user, const TestingState& testing);

constexpr int kPausesPerRun = 3;

// The pause button: the press counts at once, the pause itself comes
// before the next question. Once every pause is taken a press counts no more.
void requestPause(TestRun& run);

// What happens about pauses before a question is shown.
struct PauseStep {
    bool pauseNow = false;  // the pause window comes first
    QString pausesLeftText; // its message, when it comes
    bool pauseButtonEnabled = false;
};
// Takes the pending pause, if one is due.
PauseStep pauseBeforeQuestion(TestRun& run);

// Whether the result window offers the review of errors: only after a wrong
// answer, and as the show-errors setting allows (1 always, 2 never, 3 all
// but the course test).
bool errorReviewOffered(const AnswerLog& log, int showErrorsMode, const QString& bankFile);

// Frame caption over the question: the last question has one space less.
QString questionFrameCaption(int number, int count);
// Window caption of the runner.
QString questionWindowCaption(int number);

} // namespace testrun
