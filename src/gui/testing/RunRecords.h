#pragma once

struct TestingContext;

// The files a run writes as it goes, and the mark it leaves. The program
// writes the live files on its own, so their failures are logged; the mark is
// stored where the user acted, so its failure is told in a message window.
namespace runrecords {

// Stores the mark a run leaves, if it began, into the user's slots and the
// user base.
void storeMarkOnLeaving(const TestingContext& context);

// Rewrites the live test state and the answer log from the current run.
void writeLiveTestState(const TestingContext& context);
void writeAnswerLog(const TestingContext& context);

// Deletes the answer log an earlier run left behind.
void removeStaleAnswerLog(const TestingContext& context);

} // namespace runrecords
