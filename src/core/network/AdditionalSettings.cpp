#include "core/network/AdditionalSettings.h"

#include "core/common/DataFiles.h"
#include "core/common/SettingFile.h"

AdditionalSettings readAdditionalSettings(const DataRoot& root)
{
    return {
        readSettingOr(root.file(datafiles::answerTime()), 1), readSettingOr(root.file(datafiles::errorDisplay()), 1)};
}

Status writeAdditionalSettings(const DataRoot& root, const AdditionalSettings& settings)
{
    // A failed first file does not keep the second from being written.
    const Status time = writeSettingFile(root.file(datafiles::answerTime()), settings.answerTime);
    const Status errors = writeSettingFile(root.file(datafiles::errorDisplay()), settings.showErrorsMode);
    return time.ok() ? errors : time;
}

QList<remote::Task> settingsDistribution(const NetworkMap& map, const AdditionalSettings& settings)
{
    return remote::tasksForComputers(map, [&settings](const QString& folder) -> remote::Work {
        return [folder, settings]() -> std::optional<QByteArray> {
            const bool time = writeSettingFile(computerFile(folder, datafiles::answerTime()), settings.answerTime).ok();
            const bool errors
                = writeSettingFile(computerFile(folder, datafiles::errorDisplay()), settings.showErrorsMode).ok();
            if (time && errors)
                return QByteArray();
            return std::nullopt;
        };
    });
}
