#pragma once

#include "core/admin/UserBaseSource.h"
#include "core/admin/UserEdits.h"

#include <QObject>

#include <functional>
#include <optional>

// What the administrator does to a user base in either administration
// window: browse its users, change one (start, accept, cancel), delete one,
// clear them all. The window shows what the signals say and hands its
// buttons' presses here; the base is read and written through the source.
//
// Every change is followed by a read, so that the lists show the file as it
// is now. A refused edit stays open on the same user, read again; when he is
// gone, the edit ends and the refusal is reported as a failure.
class UserEditFlow : public QObject {
    Q_OBJECT
public:
    // What the administrator is asked before a base loses users; true when he confirmed.
    struct Questions {
        std::function<bool(const SelectedUser&)> confirmDeletion;
        std::function<bool()> confirmClearing;
    };

    UserEditFlow(UserBaseSource& source, Questions questions, QObject* parent = nullptr);

    // Reads the base, then chooses its first user.
    void read();
    // 0-based list position; one outside the lists chooses nobody.
    void chooseUser(int position);

    void startEdit();
    void acceptEdit(const UserEdit& typed);
    void cancelEdit();
    void deleteUser();
    void clearUsers();

    // The tables last read; none while a read is under way or after it failed.
    const std::optional<UserTables>& tables() const { return tables_; }
    const SelectedUser& selected() const { return selected_; }
    bool editing() const { return editing_; }
    // From a change until its answer.
    bool changing() const { return changing_; }
    // Whether the base shown may be changed now.
    bool writable() const;

signals:
    // The lists shown so far no longer stand for the base.
    void readStarted();
    void tablesRead(const UserTables& tables);
    void readFailed();
    // -1: nobody is chosen.
    void userChosen(int position);
    void editStarted(const SelectedUser& selected);
    // The edit stays open; `message` says why it was not written.
    void editRefused(const QString& message);
    // A change that was not written, once the edit, if any, is over.
    void changeFailed(const QString& message);
    // Whether tables are shown, an edit is open or a change is under way.
    void stateChanged();

private:
    // Reads the base again and chooses `keep` when he is still listed (the
    // first user otherwise); `then` learns which.
    void readChoosing(std::optional<SelectedUser> keep, std::function<void(bool kept)> then);
    void leaveEdit();
    void change(UserBaseSource::Change change, std::function<void(const Status&)> then);
    // After a deletion or a clear: a refusal is said, and the lists show the base as it is now.
    void readAfter(const Status& changed);

    UserBaseSource& source_;
    Questions questions_;
    std::optional<UserTables> tables_;
    SelectedUser selected_;
    bool editing_ = false;
    bool changing_ = false;
};
