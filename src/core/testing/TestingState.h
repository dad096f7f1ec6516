#pragma once

#include "core/testing/AnswerLog.h"
#include "core/testing/QuestionBank.h"
#include "core/testing/RandomDraw.h"
#include "core/testing/TestCatalogue.h"

#include <QString>

// The test being prepared, run and graded.
struct TestRun {
    QString bankFile;       // relative to data\jpg, from the catalogue
    QString testName;       // the bank's "name"; finds the score slot
    int questionNumber = 0; // questions shown so far = 1-based number of the one on screen
    int correctCount = 0;
    int grade = 0;          // 0 while running; 2..5 once ended
    QString percentText;    // "66.7", set when the run ends
    int elapsedSeconds = 0; // starts at the bank's "time", one per countdown tick
    QString timeSpentText;  // "3 мин", set when the run ends
    int pausesTaken = 0;    // presses of the pause button, at most testrun::kPausesPerRun
    bool pausePending = false;
    QString pictureName; // what the picture viewer shows
    bool pictureViewerOpen = false;
};

// What the testing windows share while a test is prepared, run and graded.
struct TestingState {
    TestCatalogue catalogue;
    int showErrorsMode = 1; // what the result window offers after a test
    TestRun run;
    QuestionBank bank;
    AnswerLog answerLog;
    UniformDraw shuffleDraw = ReseedingRandom(); // tests put a seeded one here
};
