#include "core/admin/UserEditFlow.h"

#include <utility>

UserEditFlow::UserEditFlow(UserBaseSource& source, Questions questions, QObject* parent)
    : QObject(parent)
    , source_(source)
    , questions_(std::move(questions))
{
}

bool UserEditFlow::writable() const
{
    return tables_ && !tables_->readOnly && !changing_;
}

void UserEditFlow::read()
{
    readChoosing(std::nullopt, {});
}

void UserEditFlow::readChoosing(std::optional<SelectedUser> keep, std::function<void(bool kept)> then)
{
    // Until the base has been read, nothing shown may be written anywhere.
    tables_.reset();
    selected_ = {};
    emit readStarted();
    emit stateChanged();
    source_.read([this, keep = std::move(keep), then = std::move(then)](std::optional<UserTables> read) {
        tables_ = std::move(read);
        if (!tables_) {
            emit readFailed();
            emit stateChanged();
            return;
        }
        emit tablesRead(*tables_);
        emit stateChanged();
        const std::optional<int> position = keep ? tables_->positionOf(*keep) : std::nullopt;
        chooseUser(position.value_or(0));
        if (then)
            then(position.has_value());
    });
}

void UserEditFlow::chooseUser(int position)
{
    if (!tables_ || position < 0 || position >= tables_->listedCount()) {
        selected_ = {};
        emit userChosen(-1);
        return;
    }
    selected_ = tables_->userAt(position);
    emit userChosen(position);
}

void UserEditFlow::startEdit()
{
    // An emptied record has nobody to change; the lists stay usable.
    if (editing_ || !writable() || selected_.isEmptied())
        return;
    editing_ = true;
    emit stateChanged();
    emit editStarted(selected_);
}

void UserEditFlow::acceptEdit(const UserEdit& typed)
{
    if (!editing_ || !tables_ || changing_)
        return;
    const SelectedUser selected = selected_;
    change([selected, typed](const UserBaseFile& file) { return acceptUserEdit(file, selected, typed); },
        [this, selected](const Status& accepted) {
            if (accepted) {
                leaveEdit();
                read();
                return;
            }
            // Another program may have changed the base: the lists show it as
            // it is now, so that the edit can be redone on what the file holds.
            const QString refusal = accepted.failure().describe();
            emit editRefused(refusal);
            readChoosing(selected, [this, refusal](bool kept) {
                if (kept)
                    return;
                // The user being edited is gone: nothing is left to edit.
                leaveEdit();
                emit changeFailed(refusal);
            });
        });
}

void UserEditFlow::cancelEdit()
{
    // A read now would drop the answer of the change under way.
    if (!editing_ || changing_)
        return;
    leaveEdit();
    readChoosing(selected_, {});
}

void UserEditFlow::leaveEdit()
{
    editing_ = false;
    emit stateChanged();
}

void UserEditFlow::deleteUser()
{
    if (!writable() || !questions_.confirmDeletion(selected_))
        return;
    const SelectedUser selected = selected_;
    change([selected](const UserBaseFile& file) { return deleteSelectedUser(file, selected); },
        [this](const Status& deleted) { readAfter(deleted); });
}

void UserEditFlow::clearUsers()
{
    if (!writable() || !questions_.confirmClearing())
        return;
    change([](const UserBaseFile& file) { return clearAllUsers(file); },
        [this](const Status& cleared) { readAfter(cleared); });
}

void UserEditFlow::readAfter(const Status& changed)
{
    if (!changed)
        emit changeFailed(changed.failure().describe());
    read(); // also after a refusal: the lists then show the base as it is now
}

void UserEditFlow::change(UserBaseSource::Change change, std::function<void(const Status&)> then)
{
    changing_ = true;
    emit stateChanged();
    source_.change(std::move(change), [this, then = std::move(then)](const Status& status) {
        changing_ = false;
        emit stateChanged();
        then(status);
    });
}
