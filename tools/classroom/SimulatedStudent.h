#pragma once

#include "core/common/DataPath.h"
#include "core/testing/TestCatalogue.h"
#include "core/testing/TestingState.h"
#include "core/users/UserBaseUpdate.h"
#include "core/users/UserSession.h"

#include <QString>

// One student at one computer, taking test after test. Each step is one
// action a real student would take: start a test, answer the question on
// screen, or rest after a finished test. The live files are written into the
// student's program folder with the program's own writers, in the order the
// test runner writes them; each mark is then stored in the student's record
// of that folder's user base, when it has one, as leaving the result does.
class SimulatedStudent {
public:
    struct Profile {
        QString firstName;
        QString surname;
        float skill = 0.7f; // chance of choosing the right answer
        int restSteps = 3;  // steps spent on the result before the next test
        QString password = QStringLiteral("1111");
        int test = 0; // the catalogue entry every test is taken from; 0: any, drawn each time
    };

    SimulatedStudent(QString programFolder, Profile profile, const DataRoot& course, const TestCatalogue& catalogue,
        const UniformDraw& draw);

    void step();

    const QString& programFolder() const { return programFolder_.programFolder(); }
    int testsFinished() const { return testsFinished_; }

private:
    enum class Phase { Resting, Testing };

    void startTest();
    void answer();
    int chooseAnswer(const Question& question) const;
    void writeLiveTestState();
    void writeAnswerLog();
    void storeMark();
    bool signIn(const UserBaseFile& userBase);

    DataRoot programFolder_;
    UserSession user_;
    Profile profile_;
    const DataRoot& course_;
    const TestCatalogue& catalogue_;
    UniformDraw draw_;
    TestingState testing_;
    Phase phase_ = Phase::Resting;
    int restLeft_ = 0;
    int testsFinished_ = 0;
    bool signedIn_ = false;
};
