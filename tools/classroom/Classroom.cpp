#include "Classroom.h"

#include <algorithm>
#include <thread>

Classroom::Classroom(std::chrono::milliseconds pace, const UniformDraw& draw)
    : pace_(pace)
    , draw_(draw)
{
}

void Classroom::add(SimulatedStudent student)
{
    students_.push_back(std::move(student));
    // Students sit down at different moments within the first interval.
    due_.push_back(Clock::now() + std::chrono::duration_cast<Clock::duration>(pace_ * draw_()));
}

long Classroom::run(long maxSteps, Clock::time_point deadline)
{
    long steps = 0;
    while (!students_.empty() && (maxSteps == 0 || steps < maxSteps)) {
        const auto next = std::min_element(due_.begin(), due_.end());
        if (*next > deadline)
            break;
        std::this_thread::sleep_until(*next);
        const auto index = static_cast<size_t>(next - due_.begin());
        students_[index].step();
        *next = Clock::now() + nextInterval();
        ++steps;
    }
    return steps;
}

Classroom::Clock::duration Classroom::nextInterval() const
{
    // Between half and one and a half times the pace, so rows move unevenly.
    return std::chrono::duration_cast<Clock::duration>(pace_ * (0.5f + draw_()));
}
