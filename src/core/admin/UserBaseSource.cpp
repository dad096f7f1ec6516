#include "core/admin/UserBaseSource.h"

#include <utility>

LocalUserBaseSource::LocalUserBaseSource(QString path, FileForChange fileForChange)
    : path_(std::move(path))
    , fileForChange_(std::move(fileForChange))
{
}

void LocalUserBaseSource::read(ReadDone done)
{
    // A missing or damaged base is still listed, as read-only tables.
    done(loadUserTables(path_));
}

void LocalUserBaseSource::change(Change change, ChangeDone done)
{
    done(change(fileForChange_(path_)));
}
