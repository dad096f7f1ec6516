#pragma once

#include <QString>

// What the network setup's first step makes of the number of student
// computers typed into it.
struct ComputerCountAnswer {
    enum class Kind {
        Accepted, // `count` computers; the walk over them begins
        Refused,  // the step stays and shows `message`
        Ignored,  // the step stays as it is
    };

    Kind kind = Kind::Ignored;
    int count = 0;
    QString message;
};

// The leading number of the typed text decides: none, or one that comes to
// no whole computer, is refused as zero; a fraction is rounded down; more
// than 50 is refused; a negative number and exactly 50 change nothing.
ComputerCountAnswer judgeComputerCount(const QString& typed);
