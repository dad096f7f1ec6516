#include "core/users/Identification.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

namespace {

using Kind = OkPressOutcome::Kind;

const QString kBase = QStringLiteral("jpg/2_17.jpg");

QStringList recordLines(const QString& first, const QString& second, const QString& pass)
{
    QStringList lines{"first", first, "second", second, "pass", pass, "zak", ""};
    for (int slot = 1; slot <= 20; ++slot)
        lines << QStringLiteral("test%1").arg(slot) << QString();
    return lines;
}

// The administrator, Иван Петров (password 1111) and the spare.
QStringList sampleBase()
{
    return QStringList{"predel", " 3 "} + recordLines("admin", "admin", "a") + recordLines("Иван", "Петров", "1111")
        + recordLines("", "", "");
}

struct Press {
    QString first;
    QString surname;
    QString password;
    Kind expected;
    QString messageStart; // "" = not checked
};

class Identification : public ::testing::Test {
protected:
    TempDataFolder data;
    IdentificationDialogue dialogue{data.path(kBase), data.path("jpg/1n_12.jpg")};

    void run(const QList<Press>& presses)
    {
        for (const Press& press : presses) {
            const OkPressOutcome outcome = dialogue.pressOk(press.first, press.surname, press.password);
            EXPECT_EQ(outcome.kind, press.expected) << press.first.toStdString() << " " << press.surname.toStdString();
            if (!press.messageStart.isEmpty()) {
                EXPECT_TRUE(outcome.message.startsWith(press.messageStart)) << outcome.message.toStdString();
            }
        }
    }
};

} // namespace

TEST_F(Identification, PressesOfOkFollowTheirRule)
{
    data.writeLines(kBase, sampleBase());
    run({
        {" Иван ", "Петров", " 1111 ", Kind::SignedIn, ""},
        {"Иван", "Петров", "2", Kind::WrongPassword, "Пароль не верен"},
        {"", "Петров", "1", Kind::Refused, "Необходимо ввести имя и фамилию!"},
        {"Иван", "Петров", "  ", Kind::Refused, "Введите пароль"},
        // Not in the list: offered, then a second press with other names is a new lookup.
        {"Олег", "Лист", "5", Kind::OfferRegistration, "Вас   нет"},
        {"Олег", "Лис", "5", Kind::OfferRegistration, "Вас   нет"},
        // The second press with the same names but no password is refused and
        // keeps the offer; with a password it registers.
        {"Олег", "Лис", "", Kind::Refused, "Введите пароль"},
        {"Олег", "Лис", "7", Kind::Registered, ""},
        {"Олег", "Лис", "7", Kind::SignedIn, ""},
    });
}

TEST_F(Identification, DamagedBaseSaysSoAtTheFirstPressAndNeverOffersRegistration)
{
    // A count line that is not a count, and a long line of raw bytes further on.
    QStringList lines = sampleBase();
    lines[1] = QStringLiteral(" 1 ");
    lines << "first" << QString(5000, QChar(0x2591));
    data.writeLines(kBase, lines);
    const QByteArray before = data.readBytes(kBase);

    for (int press = 0; press < 2; ++press) {
        const OkPressOutcome outcome = dialogue.pressOk("Олег", "Лист", "5");
        EXPECT_EQ(outcome.kind, Kind::Refused);
        EXPECT_TRUE(outcome.message.contains("2_17.jpg")) << outcome.message.toStdString();
        EXPECT_TRUE(outcome.message.contains("строка")) << outcome.message.toStdString();
        EXPECT_LT(outcome.message.size(), 200);
    }
    EXPECT_EQ(data.readBytes(kBase), before);
}

TEST(PasswordMask, OnlyTheAdministratorsPasswordIsHidden)
{
    const struct {
        const char* first;
        const char* surname;
        const char* password;
        bool masked;
    } cases[] = {
        {"admin", "admin", "secret", true},
        {" admin ", "admin  ", "secret", true}, // the names are trimmed
        {"admin", "Admin", "secret", false},    // letter case counts
        {"admin", "", "secret", false},
        {"Иван", "Петров", "1111", false},
        {"admin", "admin", "Пароль не верен", false}, // the failure always shows
        {"admin", "admin", "Пароль не верен ", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IdentificationDialogue::masksPassword(
                      QString::fromUtf8(c.first), QString::fromUtf8(c.surname), QString::fromUtf8(c.password)),
            c.masked)
            << c.first << "|" << c.surname << "|" << c.password;
    }
}
