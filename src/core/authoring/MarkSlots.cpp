#include "core/authoring/MarkSlots.h"

#include "core/users/UserBase.h"

namespace markslots {

namespace {

QString boardNote(int slot)
{
    if (slot <= knowntests::kCount) {
        return QStringLiteral(" Доска достижений показывает эту ячейку под названием «%1».")
            .arg(QString::fromUtf16(knowntests::at(slot).boardRow));
    }
    return QStringLiteral(" Доска достижений эту ячейку не показывает.");
}

} // namespace

int studentsWithMark(const UserBase& users, int slot)
{
    int students = 0;
    // The last record is the spare a new user moves into: nobody's marks.
    for (int index = 1; index < users.count(); ++index) {
        const QString mark = users.record(index).marks[slot].scoreText().trimmed();
        if (!mark.isEmpty() && mark != u"0")
            ++students;
    }
    return students;
}

QString onRename(const UserBase& users, int slot, const QString& oldTitle, const QString& newTitle)
{
    const int students = studentsWithMark(users, slot);
    if (students == 0) {
        return QStringLiteral("Оценок за тест «%1» (ячейка %2) ещё нет; новые будут храниться под названием «%3».")
                   .arg(oldTitle)
                   .arg(slot)
                   .arg(newTitle)
            + boardNote(slot);
    }
    return QStringLiteral("Оценки %1 учащихся за тест «%2» хранятся в ячейке %3 и останутся в ней: они будут "
                          "считаться оценками теста «%4», а новые оценки заменят их.")
               .arg(students)
               .arg(oldTitle)
               .arg(slot)
               .arg(newTitle)
        + boardNote(slot);
}

QString onDelete(const UserBase& users, int slot, const QString& title)
{
    const int students = studentsWithMark(users, slot);
    if (students == 0)
        return QStringLiteral("Оценок за тест «%1» (ячейка %2) нет; ячейка освободится.").arg(title).arg(slot);
    return QStringLiteral("Оценки %1 учащихся за тест «%2» останутся в базе пользователей в ячейке %3. Тест, "
                          "который займёт эту ячейку, получит их как свои, пока учащиеся не пройдут его.")
        .arg(students)
        .arg(title)
        .arg(slot);
}

QList<Slotless> testsWithoutSlot(const TestCatalogue& catalogue, const BankNames& bankNames)
{
    QList<Slotless> slotless;
    for (int k = 1; k <= TestCatalogue::kEntries; ++k) {
        const QString& title = catalogue.title[k];
        if (title.isEmpty())
            continue;
        int firstSlot = 0;
        for (int j = 1; j <= k && firstSlot == 0; ++j) {
            if (catalogue.title[j] == title)
                firstSlot = j;
        }
        if (firstSlot != k) {
            slotless.append({k,
                QStringLiteral("такое же название у теста %1: выбор названия запускает тот тест, а его "
                               "оценка пишется в обе ячейки")
                    .arg(firstSlot)});
        } else if (bankNames[k] != title) {
            slotless.append({k,
                QStringLiteral("имя теста в файле вопросов «%1» не совпадает с названием: оценки "
                               "не сохранятся")
                    .arg(bankNames[k])});
        }
    }
    return slotless;
}

} // namespace markslots
