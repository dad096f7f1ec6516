#pragma once

#include "support/TempDataFolder.h"

#include "core/common/DataPath.h"
#include "core/testing/TestCatalogue.h"

// A course of one test, "Светофоры" in catalogue slot 1, of three questions
// whose first answer is the right one; its catalogue read back.
struct OneTestCourse {
    OneTestCourse()
    {
        write(folder);
        const auto read = loadCatalogue(folder.path(QStringLiteral("jpg/14_15.jpg")));
        loaded = read.ok();
        if (loaded)
            catalogue = read->value;
    }

    TempDataFolder folder;
    DataRoot root{folder.programFolder()};
    TestCatalogue catalogue;
    bool loaded = false;

private:
    static void write(const TempDataFolder& course);
};

inline void OneTestCourse::write(const TempDataFolder& course)
{
    QStringList catalogue{QStringLiteral("Каталог тестов"), QStringLiteral("start")};
    for (int k = 1; k <= TestCatalogue::kEntries; ++k)
        catalogue << QStringLiteral("тест %1").arg(k) << (k == 1 ? QStringLiteral("Светофоры") : QString())
                  << (k == 1 ? QStringLiteral("T01_97.jpg") : QString());
    course.writeLines(QStringLiteral("jpg/14_15.jpg"), catalogue);
    QStringList bank{QStringLiteral("start"), QStringLiteral("name"), QStringLiteral("Светофоры")};
    for (int i = 1; i <= 3; ++i)
        bank << QStringLiteral("vop") << QStringLiteral("Вопрос %1").arg(i) << QStringLiteral("otv1")
             << QStringLiteral("1верно") << QStringLiteral("otv2") << QStringLiteral("0б") << QStringLiteral("otv3")
             << QStringLiteral("0в") << QStringLiteral("otv4") << QStringLiteral("0г") << QStringLiteral("otv5")
             << QStringLiteral("0д") << QStringLiteral("ris") << QString();
    bank << QStringLiteral("end");
    course.writeLines(QStringLiteral("jpg/T01_97.jpg"), bank);
}
