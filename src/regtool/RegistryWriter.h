#pragma once

#include "ClassesRootValue.h"

#include <string>
#include <vector>

// The outcome of a write: empty on success, else why it failed in one line.
struct [[nodiscard]] WriteStatus {
    std::string failure;

    bool ok() const { return failure.empty(); }
};

// Writes the values into the registry, creating their keys when absent and
// leaving every other value alone. The system registry on Windows; elsewhere
// a REGEDIT4 store in the user's configuration folder.
WriteStatus writeClassesRootValues(const std::vector<ClassesRootValue>& values);
