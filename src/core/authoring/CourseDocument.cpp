#include "core/authoring/CourseDocument.h"

#include "core/common/Cp1251.h"
#include "core/common/DataFiles.h"
#include "core/common/DataPath.h"
#include "core/common/LineFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

// Tails as the checker and the document name them, compared the way the data folder matches names.
QString sameTail(const QString& tail)
{
    return QString(tail).replace(QLatin1Char('\\'), QLatin1Char('/')).toLower();
}

std::optional<QByteArray> currentBytes(const QString& path)
{
    if (!QFile::exists(path))
        return std::nullopt;
    return linefile::readBytes(path).value_or(QByteArray());
}

} // namespace

QString CourseUnencodable::describe(const QString& title) const
{
    const QString where = place.question >= 0
        ? QStringLiteral("Тест «%1», вопрос %2, %3").arg(title).arg(place.question + 1).arg(bankFieldName(place.field))
        : QStringLiteral("Тест «%1», %2").arg(title, bankFieldName(place.field));
    return QStringLiteral("%1, знак %2: «%3» нет в кодировке windows-1251")
        .arg(where)
        .arg(place.position)
        .arg(place.character);
}

Result<CourseDocument> CourseDocument::open(const QString& dataFolder)
{
    CourseDocument course;
    course.folder_ = dataFolder;
    const QString cataloguePath = course.path(datafiles::catalogue());
    QString error;
    const std::optional<QByteArray> bytes = linefile::readBytes(cataloguePath, &error);
    if (!bytes)
        return Failure{error, cataloguePath};
    course.catalogueOnDisk_ = *bytes;
    course.catalogueLines_ = TextLines::fromBytes(*bytes);
    if (const std::optional<Failure> damage = course.readCatalogue())
        return *damage;
    for (int slot : course.testSlots())
        course.entryFor(course.bankFile(slot));
    return course;
}

QString CourseDocument::path(const QString& tail) const
{
    return datapath::resolve(folder_, tail);
}

QString CourseDocument::key(const QString& bankFile)
{
    return bankFile.toLower();
}

std::optional<Failure> CourseDocument::readCatalogue()
{
    QStringList lines;
    for (int i = 0; i < catalogueLines_.size(); ++i)
        lines.append(catalogueLines_.at(i));
    Salvaged<TestCatalogue> read = parseCatalogue(lines, path(datafiles::catalogue()));
    catalogue_ = std::move(read.value);
    return read.damage;
}

CourseDocument::BankEntry& CourseDocument::entryFor(const QString& bankFile)
{
    const auto found = banks_.find(key(bankFile));
    if (found != banks_.end())
        return found->second;
    BankEntry& entry = banks_[key(bankFile)];
    entry.bankFile = bankFile;
    if (!datapath::staysInside(bankFile)) {
        entry.failure = Failure{QStringLiteral("файл вопросов «%1» выводит из папки jpg").arg(bankFile), {}};
        return entry;
    }
    const QString bankPath = path(datafiles::questionBank(bankFile));
    QString error;
    entry.onDisk = linefile::readBytes(bankPath, &error);
    if (!entry.onDisk) {
        entry.failure = Failure{error, bankPath};
        return entry;
    }
    Result<BankDocument> document = BankDocument::fromBytes(*entry.onDisk, bankPath);
    if (document)
        entry.document = std::move(*document);
    else
        entry.failure = document.failure();
    return entry;
}

QList<int> CourseDocument::testSlots() const
{
    QList<int> taken;
    for (int k = 1; k <= TestCatalogue::kEntries; ++k) {
        if (!catalogue_.title[k].isEmpty())
            taken.append(k);
    }
    return taken;
}

BankDocument* CourseDocument::bank(int slot)
{
    const auto found = banks_.find(key(bankFile(slot)));
    if (title(slot).isEmpty() || found == banks_.end() || !found->second.document)
        return nullptr;
    return &*found->second.document;
}

const BankDocument* CourseDocument::bank(int slot) const
{
    return const_cast<CourseDocument*>(this)->bank(slot);
}

std::optional<Failure> CourseDocument::bankFailure(int slot) const
{
    const auto found = banks_.find(key(bankFile(slot)));
    if (title(slot).isEmpty())
        return Failure{QStringLiteral("в ячейке %1 нет теста").arg(slot), {}};
    if (bankFile(slot).isEmpty())
        return Failure{QStringLiteral("у теста «%1» нет файла вопросов").arg(title(slot)), {}};
    return found == banks_.end() ? std::nullopt : found->second.failure;
}

void CourseDocument::setEntry(int slot, const QString& title, const QString& bankFile)
{
    const int titleIndex = catalogue_.startLine + 3 * slot - 2; // 0-based, the line after "Тест k"
    catalogueLines_.set(titleIndex, title);
    catalogueLines_.set(titleIndex + 1, bankFile);
    (void)readCatalogue(); // lines were only set, so it reads as it did
}

Result<int> CourseDocument::addTest(const QString& title)
{
    const QString name = title.trimmed();
    if (name.isEmpty())
        return Failure{QStringLiteral("У теста должно быть название."), {}};
    if (catalogue_.titles().contains(name))
        return Failure{QStringLiteral("Тест «%1» уже есть в каталоге.").arg(name), {}};
    for (int slot = 1; slot <= TestCatalogue::kEntries; ++slot) {
        if (!catalogue_.title[slot].isEmpty())
            continue;
        const QString file = freeBankFile();
        BankEntry& entry = banks_[key(file)];
        entry = BankEntry{file, BankDocument::blank(name, path(datafiles::questionBank(file))), {}, {}};
        setEntry(slot, name, file);
        return slot;
    }
    return Failure{
        QStringLiteral("В каталоге нет свободного места: тестов может быть не больше %1.").arg(TestCatalogue::kEntries),
        {}};
}

Status CourseDocument::renameTest(int slot, const QString& title)
{
    const QString name = title.trimmed();
    if (name.isEmpty())
        return Failure{QStringLiteral("У теста должно быть название."), {}};
    for (int other : testSlots()) {
        if (other != slot && this->title(other) == name)
            return Failure{QStringLiteral("Тест «%1» уже есть в каталоге.").arg(name), {}};
    }
    setEntry(slot, name, bankFile(slot));
    if (BankDocument* document = bank(slot))
        document->setTestName(name);
    return {};
}

void CourseDocument::deleteTest(int slot)
{
    setEntry(slot, QString(), QString());
}

void CourseDocument::moveBankTo(int slot, const QString& newBankFile)
{
    std::optional<BankDocument> document;
    if (const BankDocument* current = bank(slot))
        document = *current;
    BankEntry& entry = banks_[key(newBankFile)];
    entry = BankEntry{newBankFile, std::move(document), {}, currentBytes(path(datafiles::questionBank(newBankFile)))};
    setEntry(slot, title(slot), newBankFile);
}

QString CourseDocument::freeBankFile() const
{
    static const QRegularExpression numbered(QStringLiteral("^t01_(\\d+)\\.jpg$"));
    QStringList names = QDir(path(QStringLiteral("jpg"))).entryList(QDir::Files);
    for (const auto& [name, entry] : banks_)
        names.append(name);
    int last = 0;
    for (const QString& name : names) {
        if (const QRegularExpressionMatch match = numbered.match(name.toLower()); match.hasMatch())
            last = std::max(last, match.captured(1).toInt());
    }
    return QStringLiteral("T01_%1.jpg").arg(last + 1);
}

QList<markslots::Slotless> CourseDocument::testsWithoutSlot() const
{
    markslots::BankNames names;
    for (int slot : testSlots()) {
        const BankDocument* document = bank(slot);
        names[slot] = document ? document->testName() : title(slot);
    }
    return markslots::testsWithoutSlot(catalogue_, names);
}

QMap<QString, QByteArray> CourseDocument::pendingWrites() const
{
    QMap<QString, QByteArray> writes;
    for (int slot : testSlots()) {
        const auto found = banks_.find(key(bankFile(slot)));
        if (found == banks_.end() || !found->second.document)
            continue;
        const QByteArray bytes = found->second.document->bytes();
        if (bytes != found->second.onDisk)
            writes.insert(datafiles::questionBank(found->second.bankFile), bytes);
    }
    if (const QByteArray bytes = catalogueLines_.bytes(); bytes != catalogueOnDisk_)
        writes.insert(datafiles::catalogue(), bytes);
    return writes;
}

bool CourseDocument::modified() const
{
    return !pendingWrites().isEmpty();
}

void CourseDocument::takeDiskStateOf(const CourseDocument& current)
{
    catalogueOnDisk_ = current.catalogueOnDisk_;
    for (auto& [name, entry] : banks_) {
        if (const auto found = current.banks_.find(name); found != current.banks_.end())
            entry.onDisk = found->second.onDisk;
    }
}

QStringList CourseDocument::changedOnDisk() const
{
    QStringList changed;
    if (currentBytes(path(datafiles::catalogue())) != catalogueOnDisk_)
        changed.append(datafiles::catalogue());
    for (int slot : testSlots()) {
        const auto found = banks_.find(key(bankFile(slot)));
        if (found == banks_.end() || !datapath::staysInside(bankFile(slot)))
            continue;
        const QString tail = datafiles::questionBank(found->second.bankFile);
        if (currentBytes(path(tail)) != found->second.onDisk && !changed.contains(tail))
            changed.append(tail);
    }
    return changed;
}

CourseDocument::Place CourseDocument::locate(const CourseProblem& problem) const
{
    const QString file = sameTail(problem.file);
    if (file == sameTail(datafiles::catalogue())) {
        const int slot = (problem.line - catalogue_.startLine + 2) / 3;
        return {problem.line > catalogue_.startLine && slot <= TestCatalogue::kEntries ? slot : 0, -1};
    }
    for (int slot : testSlots()) {
        if (sameTail(datafiles::questionBank(bankFile(slot))) != file)
            continue;
        const BankDocument* document = bank(slot);
        return {slot, document ? document->questionAtLine(problem.line) : -1};
    }
    return {};
}

QList<CourseUnencodable> CourseDocument::unencodable() const
{
    QList<CourseUnencodable> places;
    for (int slot : testSlots()) {
        if (const qsizetype at = cp1251::firstUnencodable(title(slot)); at >= 0)
            places.append({slot, {-1, BankField::TestName, static_cast<int>(at) + 1, characterAt(title(slot), at)}});
        if (const BankDocument* document = bank(slot)) {
            for (const UnencodablePlace& place : document->unencodable())
                places.append({slot, place});
        }
    }
    return places;
}

SaveOutcome CourseDocument::save(const CourseChecker& checker)
{
    SaveOutcome outcome;
    outcome.unencodable = unencodable();
    const QMap<QString, QByteArray> writes = pendingWrites();
    const QStringList changed = changedOnDisk();
    for (const QString& tail : writes.keys()) {
        if (changed.contains(tail))
            outcome.changedOnDisk.append(tail);
    }
    QSet<QString> written;
    for (const QString& tail : writes.keys())
        written.insert(sameTail(tail));
    for (const CourseProblem& problem : checker.checkTests(folder_, writes))
        (written.contains(sameTail(problem.file)) ? outcome.errors : outcome.warnings).append(problem);
    if (!outcome.saved())
        return outcome;

    // The banks before the catalogue, so that it never names a bank not yet written.
    QStringList order = writes.keys();
    std::stable_partition(
        order.begin(), order.end(), [](const QString& tail) { return tail != datafiles::catalogue(); });
    for (const QString& tail : order) {
        if (const Status wrote = linefile::writeBytes(path(tail), writes[tail]); !wrote) {
            outcome.failure = wrote.failure();
            return outcome;
        }
        outcome.written.append(tail);
        if (tail == datafiles::catalogue()) {
            catalogueOnDisk_ = writes[tail];
            continue;
        }
        for (auto& [name, entry] : banks_) {
            if (datafiles::questionBank(entry.bankFile) == tail)
                entry.onDisk = writes[tail];
        }
    }
    return outcome;
}
