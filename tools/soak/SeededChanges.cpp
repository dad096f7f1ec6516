#include "SeededChanges.h"

#include "core/admin/UserEdits.h"
#include "core/admin/UserTables.h"
#include "core/network/ResultsHistory.h"
#include "core/testing/AnswerLog.h"
#include "core/users/Registration.h"
#include "core/users/RememberedLogin.h"
#include "core/users/UserSession.h"
#include "core/users/WriteBack.h"

namespace {

// Users the seed adds stay below this many, so a long run keeps its files small.
constexpr int kMostListed = 40;

UserSession sessionOf(const SelectedUser& user)
{
    UserSession session;
    session.firstName = user.firstName;
    session.surname = user.surname;
    session.password = user.password;
    return session;
}

} // namespace

SeededChanges::SeededChanges(const QString& programFolder, unsigned seed)
    : files_(programFolder)
    , random_(seed)
{
}

int SeededChanges::below(int bound)
{
    return static_cast<int>(random_() % static_cast<unsigned>(bound));
}

SeededChanges::Change SeededChanges::next()
{
    ++made_;
    switch (below(8)) {
    case 0:
        return liveStateChange();
    case 1:
        return answerLogChange();
    case 2:
        return rememberedLoginChange();
    case 3:
        return historyChange();
    default:
        return userBaseChange();
    }
}

SeededChanges::Change SeededChanges::userBaseChange()
{
    const UserTables tables = loadUserTables(files_.userBase);
    const UserBaseFile file(files_.userBase);
    const int listed = tables.listedCount();
    const int kind = below(20);
    // Position 0 is the administrator.
    if (listed < 2 || (kind < 3 && listed < kMostListed)) {
        const QString surname = QStringLiteral("Ученик%1").arg(made_);
        return {{QStringLiteral("register"), surname}, [this, file, surname] {
                    const Result<UserRecord> registered = registerUser(
                        file, files_.newUserCopy, QStringLiteral("Иван"), surname, QStringLiteral("пароль"));
                    return registered ? Status() : Status(registered.failure());
                }};
    }
    const SelectedUser user = tables.userAt(1 + below(listed - 1));
    if (kind == 3)
        return {{QStringLiteral("delete"), user.surname}, [file, user] { return deleteSelectedUser(file, user); }};
    if (kind == 4) {
        const UserEdit edit{user.surname + QStringLiteral("а"), user.firstName, QStringLiteral("п%1").arg(made_)};
        return {
            {QStringLiteral("edit"), user.surname}, [file, user, edit] { return acceptUserEdit(file, user, edit); }};
    }
    if (kind == 5 && below(10) == 0)
        return {{QStringLiteral("clear")}, [file] { return clearAllUsers(file); }};
    if (kind < 12) {
        const QString bookmark = QStringLiteral("%1.1.Параграф %2").arg(1 + below(19)).arg(made_);
        return {{QStringLiteral("bookmark"), user.surname, bookmark},
            [file, user, bookmark] { return writeBackBookmark(file, sessionOf(user), bookmark); }};
    }
    UserSession session = sessionOf(user);
    std::vector<int> changedSlots;
    for (int count = 1 + below(3); count > 0; --count) {
        const int slot = 1 + below(UserRecord::kSlots);
        session.scores[slot] = QString::number(below(6));
        changedSlots.push_back(slot);
    }
    return {{QStringLiteral("marks"), user.surname},
        [file, session, changedSlots] { return writeBackScores(file, session, changedSlots); }};
}

SeededChanges::Change SeededChanges::liveStateChange()
{
    const LiveHeader header{QStringLiteral("Иван"), QStringLiteral("Ученик%1").arg(made_),
        QStringLiteral("Рельсовые цепи"), 12, below(13), 2 + below(4)};
    const int question = 1 + below(12);
    return {{QStringLiteral("live state")},
        [this, header, question] { return writeLiveTestState(files_.liveState, header, question); }};
}

SeededChanges::Change SeededChanges::answerLogChange()
{
    const LiveHeader header{QStringLiteral("Иван"), QStringLiteral("Ученик%1").arg(made_),
        QStringLiteral("Рельсовые цепи"), 12, below(13), 2 + below(4)};
    // Held by pointer: the log is large, and the change that makes it is copied around.
    auto log = std::make_shared<AnswerLog>();
    for (int number = 1, answered = 1 + below(AnswerLog::kEntries); number <= answered; ++number) {
        AnswerEntry& entry = log->entry(number);
        entry.vop = QStringLiteral("Вопрос %1 изменения %2").arg(number).arg(made_);
        for (int answer = 0; answer < 5; ++answer)
            entry.otv[static_cast<size_t>(answer)] = QStringLiteral("Ответ %1").arg(answer + 1);
        entry.otvUser = QString::number(1 + below(5));
        entry.otvVer = QString::number(1 + below(5));
    }
    return {
        {QStringLiteral("answer log")}, [this, header, log] { return writeAnswerLog(files_.answerLog, header, *log); }};
}

SeededChanges::Change SeededChanges::rememberedLoginChange()
{
    RememberedLogin login;
    login.ticked = below(2) == 1;
    login.firstName = QStringLiteral("Иван");
    login.surname = QStringLiteral("Ученик%1").arg(made_);
    login.password = QStringLiteral("пароль%1").arg(made_);
    return {{QStringLiteral("remembered login")}, [this, login] { return login.write(files_.rememberedLogin); }};
}

SeededChanges::Change SeededChanges::historyChange()
{
    ResultsReport report;
    for (int number = 1, computers = 1 + below(5); number <= computers; ++number) {
        const int mark = 2 + below(4);
        report.entries.append({number, QStringLiteral("Иван"), QStringLiteral("Ученик%1").arg(made_),
            QString::number(mark), QString::number(below(13)), QStringLiteral("12"), QStringLiteral("Рельсовые цепи")});
        report.figures.count(static_cast<float>(mark));
    }
    const QStringList block
        = resultshistory::block(report, QDate(2026, 11, 14), QLocale(QLocale::Russian, QLocale::Russia));
    return {{QStringLiteral("history")}, [this, block] { return resultshistory::append(files_.history, block); }};
}
