#pragma once

#include "core/admin/UserEdits.h"
#include "core/users/Registration.h"
#include "core/users/UserSession.h"
#include "core/users/WriteBack.h"

#include <functional>
#include <vector>

// Every part of the program that rewrites a user base, as a table for tests:
// each changes `user` (a listed record of the base it runs on, signed in for
// the mark and the bookmark), registers a new user, or clears the base.
struct UserBaseWriter {
    const char* name;
    std::function<Status(const UserBaseFile&)> write;
};

inline std::vector<UserBaseWriter> everyUserBaseWriter(const SelectedUser& user)
{
    UserSession signedIn;
    signedIn.firstName = user.firstName;
    signedIn.surname = user.surname;
    signedIn.scores[1] = "5";
    return {
        {"mark", [signedIn](const UserBaseFile& f) { return writeBackScores(f, signedIn, {1}); }},
        {"bookmark", [signedIn](const UserBaseFile& f) { return writeBackBookmark(f, signedIn, "1.1.x"); }},
        {"registration",
            [](const UserBaseFile& f) {
                const Result<UserRecord> registered = registerUser(f, f.path + ".new", "Пётр", "Сидоров", "1");
                return registered.ok() ? Status() : Status(registered.failure());
            }},
        {"accept",
            [user](const UserBaseFile& f) {
                return acceptUserEdit(f, user, {user.surname, user.firstName, "q"});
            }},
        {"delete", [user](const UserBaseFile& f) { return deleteSelectedUser(f, user); }},
        {"clear", [](const UserBaseFile& f) { return clearAllUsers(f); }},
    };
}
