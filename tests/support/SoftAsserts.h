#pragma once

// In tests a stated invariant that does not hold fails the test where it is
// stated. Linking support/SoftAsserts.cpp installs this before any test runs.
void failTestsOnSoftAsserts();
