#include "core/common/LineFile.h"
#include "core/users/UserBase.h"
#include "core/users/UserSession.h"
#include "core/users/WriteBack.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A full user base: 999 users with marks in all three spellings, and the spare.
void writeFullBase(const QString& path)
{
    std::vector<UserRecord> records(UserBase::kCapacity);
    for (int i = 0; i + 1 < UserBase::kCapacity; ++i) {
        UserRecord& record = records[static_cast<std::size_t>(i)];
        record.first = QStringLiteral("Имя%1").arg(i);
        record.second = QStringLiteral("Фамилия%1").arg(i);
        record.pass = QStringLiteral("пароль");
        record.zak = QStringLiteral("3.1.Стрелочный перевод");
        for (int slot = 1; slot <= UserRecord::kSlots; ++slot)
            record.marks[slot] = slot % 3 == 0 ? Mark::fromText(QStringLiteral("4")) : Mark::fromNumber(slot % 4 + 2);
    }
    UserBase seed;
    seed.setRecords(records);
    if (!seed.save(path, false).ok())
        qFatal("the user base to measure could not be written");
}

} // namespace

static void UserBaseRoundTrip1000(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("2_17.jpg"));
    writeFullBase(path);
    for (auto _ : state) {
        UserBase base;
        benchmark::DoNotOptimize(base.load(path).ok());
        benchmark::DoNotOptimize(base.save(path, false));
    }
}
BENCHMARK(UserBaseRoundTrip1000)->Unit(benchmark::kMillisecond);

// What a student waits for after a test: lock, read, store one slot, replace, release.
static void StoreOneMarkInAFullBase(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("2_17.jpg"));
    writeFullBase(path);
    UserSession user;
    user.firstName = QStringLiteral("Имя500");
    user.surname = QStringLiteral("Фамилия500");
    user.scores[3] = QStringLiteral("5");
    for (auto _ : state)
        benchmark::DoNotOptimize(writeBackScores(path, user, {3}).ok());
}
BENCHMARK(StoreOneMarkInAFullBase)->Unit(benchmark::kMillisecond);
