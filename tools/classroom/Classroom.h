#pragma once

#include "SimulatedStudent.h"

#include <chrono>
#include <deque>
#include <vector>

// The students of one classroom and when each takes his next step. Runs on
// the calling thread: it sleeps until the next student is due, so a single
// loop drives the whole class at the pace of real students.
class Classroom {
public:
    using Clock = std::chrono::steady_clock;

    // `pace`: the mean time between two steps of one student (zero: no waiting).
    Classroom(std::chrono::milliseconds pace, const UniformDraw& draw);

    void add(SimulatedStudent student);

    // Takes steps until `maxSteps` were taken (0: no limit) or `deadline` passed.
    // Returns the number of steps taken.
    long run(long maxSteps, Clock::time_point deadline);

    const std::deque<SimulatedStudent>& students() const { return students_; }

private:
    Clock::duration nextInterval() const;

    std::chrono::milliseconds pace_;
    UniformDraw draw_;
    std::deque<SimulatedStudent> students_; // stable addresses while steps run
    std::vector<Clock::time_point> due_;
};
