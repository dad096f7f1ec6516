#pragma once

#include "core/admin/UserTables.h"
#include "core/common/Result.h"
#include "core/users/UserBaseUpdate.h"

#include <QString>

// The administrator's changes to a user base (this computer's or, over the
// network, a student computer's). Each one is applied to the file as it is
// now, under the user base's lock, and touches only the records it is about:
// a mark or bookmark a student stored after the lists were loaded survives.
// When the selected record is no longer in the file as it was listed, the
// change is refused and nothing is written. After a change the caller loads
// the tables again.

// What the administrator typed into the surname, first-name and password boxes.
struct UserEdit {
    QString surname;
    QString firstName;
    QString password;
};

// Trims the three values (the password too), requires all of them, keeps
// "admin"/"admin" for the administrator alone, refuses characters the base
// cannot hold and, when a name changed, a name another record has; then gives
// the selected record the new names and password. Its bookmark and marks, and
// every other record, stay as the file holds them. The administrator keeps
// his names: only his password changes. A failure's message is for the
// window's message line.
Status acceptUserEdit(const UserBaseFile& file, const SelectedUser& selected, const UserEdit& typed);

// Whether the delete button may go on to ask for confirmation.
enum class DeletePermission { Allowed, Administrator, EmptiedRecord };
DeletePermission deletePermission(const SelectedUser& selected);

// What the message window says when the administrator is to be deleted.
QString administratorDeletionText();

// Removes the selected record; the count drops by one. The administrator is never removed.
Status deleteSelectedUser(const UserBaseFile& file, const SelectedUser& selected);

// Leaves the administrator's record as the file holds it and one new spare.
Status clearAllUsers(const UserBaseFile& file);
