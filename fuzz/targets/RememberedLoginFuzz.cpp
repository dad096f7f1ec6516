// The remember-me file: read, written back and read again.

#include "../FuzzTarget.h"

#include "core/users/RememberedLogin.h"

LUMORA_FUZZ_TARGET(rememberedlogin)
{
    const auto login = RememberedLogin::read(fuzz::writeScratchFile(QStringLiteral("sv11.jpg"), input));
    if (!login)
        return;
    const QString copy = fuzz::scratchFolder() + QStringLiteral("/copy.jpg");
    fuzz::require(login->write(copy), "the login is written");
    const auto again = RememberedLogin::read(copy);
    fuzz::require(again.has_value(), "the written login reads");
    fuzz::require(again->ticked == login->ticked, "the box reads back");
    fuzz::require(again->firstName == login->firstName && again->surname == login->surname, "the names read back");
    fuzz::require(again->password == (login->ticked ? login->password : QString()),
        "the password reads back, and only when the box is ticked");
}
