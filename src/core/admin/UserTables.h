#pragma once

#include "core/common/Result.h"
#include "core/users/UserBase.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// One user as the administration lists showed him: the place of his record
// in the file and the names and password it had then. A change is applied
// to exactly this record, found again in the file as it is at that moment.
struct SelectedUser {
    int record = 0; // 1-based place in the file
    QString surname;
    QString firstName;
    QString password;

    bool isAdministrator() const;
    bool isEmptied() const; // both names empty: a record whose user was removed
    bool operator==(const SelectedUser&) const = default;
};

// The selected user's record in `base` as it is now: his listed place while
// that still holds the listed values, otherwise the one record that does
// (others were removed before it meanwhile); 0 when there is none, or several.
int placeOf(const UserBase& base, const SelectedUser& selected);

// A user base as the administration window lists it: one entry per record
// read, in file order, except the last one read (the spare).
struct UserTables {
    UserBase base;
    // Set when the base is missing or damaged: then it is only shown, never
    // written, and this says why (naming the file, and the line of the damage).
    std::optional<Failure> readOnly;

    int listedCount() const;
    QStringList surnames() const;            // first list
    QStringList firstNames() const;          // second list
    QStringList passwords() const;           // third list
    SelectedUser userAt(int position) const; // 0-based list position
    // Where a user selected in earlier tables is listed now; nullopt when he is gone.
    std::optional<int> positionOf(const SelectedUser& selected) const;
};

UserTables loadUserTables(const QString& userBasePath);

// How a mark label shows one mark slot.
struct MarkCaption {
    enum class Colour { Unchanged, ButtonText, Fixed };

    QString text;
    Colour colour = Colour::Unchanged;
    unsigned rgb = 0;       // Colour::Fixed: 0xRRGGBB
    bool keepsText = false; // the label keeps whatever it shows, `text` aside
};

// The captions of mark slots 1 to 6 (element 0 is slot 1): the grade's word
// and colour for 2 to 5, an empty caption for no mark (never set, or 0). Any
// other value is no grade the label could name: it keeps what it showed.
std::array<MarkCaption, 6> userMarkCaptions(const UserRecord& record);
