#pragma once

#include "core/users/UserBase.h"
#include "core/users/UserBaseUpdate.h"

#include <QString>

// What one press of OK in the identification window comes to.
struct OkPressOutcome {
    enum class Kind {
        SignedIn,          // `record` is the user now signed in
        Registered,        // `record` is the new user, stored in the base
        WrongPassword,     // the password box shows `message`
        OfferRegistration, // `message` invites a second press
        Refused,           // `message` says what is missing or wrong
    };

    Kind kind = Kind::Refused;
    UserRecord record;
    QString message;
};

// The identification window's rule: the first press of OK looks the user
// up; a user not in the list is offered registration, and a second press
// with the same names registers him. The offer is remembered between presses.
class IdentificationDialogue {
public:
    IdentificationDialogue(UserBaseFile userBase, QString newUserCopyPath);

    // `first`, `surname` and `password` are trimmed here.
    OkPressOutcome pressOk(const QString& first, const QString& surname, const QString& password);

    // Forgets an offer of registration (the window was loaded again).
    void reset() { offeredTo_ = {}; }

    static const QString& wrongPasswordText();

    // Whether the password box hides what it shows: only while the names typed
    // (untrimmed, as in their boxes) are the administrator's, and never while
    // it shows the wrong-password text.
    static bool masksPassword(const QString& first, const QString& surname, const QString& passwordShown);

private:
    OkPressOutcome lookUp(const QString& first, const QString& surname, const QString& password);
    OkPressOutcome registerNew(const QString& first, const QString& surname, const QString& password);

    struct Names {
        QString first;
        QString surname;
        bool isEmpty() const { return first.isEmpty(); }
    };

    UserBaseFile userBase_;
    QString newUserCopyPath_;
    Names offeredTo_;
};
