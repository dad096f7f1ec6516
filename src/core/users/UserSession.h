#pragma once

#include "core/users/Administrator.h"

#include <QString>

#include <array>

// The signed-in user as the program holds him between sign-in and the next
// switch: his names, password, bookmark and the 20 score slots.
struct UserSession {
    static constexpr int kScoreSlots = 20;

    QString firstName;
    QString surname;
    QString password;
    std::array<QString, kScoreSlots + 1> scores; // slots 1..20; "" or "0" = no mark
    QString bookmark;
    // The identification window was opened by the main menu's switch-user button.
    bool switchingUser = false;

    bool isAdministrator() const { return administrator::isNamed(firstName, surname); }
};
