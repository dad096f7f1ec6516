#pragma once

#include "core/common/DataPath.h"
#include "core/common/Result.h"
#include "core/network/NetworkMap.h"
#include "core/network/RemoteBatch.h"

// The two test settings the teacher distributes to the whole classroom: the
// minutes per answer (1..5, 9 = no limit) and whether errors are shown after
// a test (1 yes, 2 no, 3 yes except the course test). Values read from a file
// are kept as they are, so a value no option stands for is written back.
struct AdditionalSettings {
    int answerTime = 1;
    int showErrorsMode = 1;
};

// The two files of a data folder; a missing file or an empty first line gives 1.
AdditionalSettings readAdditionalSettings(const DataRoot& root);

// Writes the answer time file, then the error display file, of this computer;
// the first failure, if any.
Status writeAdditionalSettings(const DataRoot& root, const AdditionalSettings& settings);

// One task per configured computer writing the same two files there, in the
// same order; the second is written even when the first failed. A task
// answers when both were written.
QList<remote::Task> settingsDistribution(const NetworkMap& map, const AdditionalSettings& settings);
