#pragma once

#include "core/authoring/BankDocument.h"
#include "core/authoring/CourseChecker.h"
#include "core/authoring/MarkSlots.h"
#include "core/authoring/TextLines.h"
#include "core/common/Result.h"
#include "core/testing/TestCatalogue.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <map>
#include <optional>

// A character windows-1251 cannot hold, with the test it stands in.
struct CourseUnencodable {
    int slot = 0;
    UnencodablePlace place;

    // "Тест «Светофоры», вопрос 3, ответ 2, знак 14: «≥» нет в кодировке windows-1251"
    QString describe(const QString& title) const;
};

// What a save did, or why it wrote nothing.
struct SaveOutcome {
    QList<CourseUnencodable> unencodable; // refused: the save waits until they are changed
    QStringList changedOnDisk;            // refused: tails of files another writer changed since they were read
    QList<CourseProblem> errors;          // refused: faults the checker finds in the files the save writes
    QList<CourseProblem> warnings;        // saved anyway: faults in files the save does not write
    std::optional<Failure> failure;       // a file that could not be written
    QStringList written;                  // tails of the files written

    bool saved() const { return unencodable.isEmpty() && changedOnDisk.isEmpty() && errors.isEmpty() && !failure; }
};

// The tests of a course's data folder open for editing: the catalogue and
// every bank it names. Files are written only by `save`, each through an
// atomic replace, and only when their content changed; a file changes only
// in the lines of what was edited.
class CourseDocument {
public:
    // Fails when the catalogue cannot be read or is damaged (an author
    // should see the checker's message first); a bank that cannot be read
    // is kept as its failure and its test is not editable.
    static Result<CourseDocument> open(const QString& dataFolder);

    const QString& folder() const { return folder_; }

    // The slots 1..20 that hold a test, in catalogue order.
    QList<int> testSlots() const;
    QString title(int slot) const { return catalogue_.title[slot]; }
    QString bankFile(int slot) const { return catalogue_.bankFile[slot]; }

    // The bank of a test, or nothing when its file could not be read (`bankFailure` says why).
    BankDocument* bank(int slot);
    const BankDocument* bank(int slot) const;
    std::optional<Failure> bankFailure(int slot) const;

    // A new test in the first free slot with a new, empty bank file; fails
    // when all 20 slots are taken or the title is empty or taken.
    Result<int> addTest(const QString& title);
    // The catalogue title and the bank's test name together, so its marks keep their slot.
    Status renameTest(int slot, const QString& title);
    // Frees the catalogue entry; the bank file stays on disk.
    void deleteTest(int slot);
    // Points the test at another bank file name: the bank is saved there,
    // the file it was read from is left as it is ("save under another name").
    void moveBankTo(int slot, const QString& bankFile);
    // A bank file name no test and no file of the folder uses yet.
    QString freeBankFile() const;

    // Tests whose marks will not be stored in a slot of their own.
    QList<markslots::Slotless> testsWithoutSlot() const;

    bool modified() const;

    // Takes what `current` knows of the files on disk (as read or last
    // written), so that an earlier state of the same course brought back by
    // an undo compares itself with the disk as it is now, not as it was.
    void takeDiskStateOf(const CourseDocument& current);

    // Tails of the files read or to be written that changed on disk since.
    QStringList changedOnDisk() const;

    // The test and question a problem of the checker points at: slot 0 when
    // no test, question -1 when no question.
    struct Place {
        int slot = 0;
        int question = -1;
    };
    Place locate(const CourseProblem& problem) const;

    // The characters windows-1251 cannot hold in the titles and banks, which refuse a save.
    QList<CourseUnencodable> unencodable() const;

    // The files a save would write (tail -> new content), for checking them beforehand.
    QMap<QString, QByteArray> pendingWrites() const;

    // Checks and writes every changed file; see SaveOutcome for what refuses it.
    SaveOutcome save(const CourseChecker& checker);

private:
    struct BankEntry {
        QString bankFile;
        std::optional<BankDocument> document;
        std::optional<Failure> failure;
        std::optional<QByteArray> onDisk; // as read; nothing = a new file
    };

    QString path(const QString& tail) const;
    static QString key(const QString& bankFile);
    std::optional<Failure> readCatalogue();
    void setEntry(int slot, const QString& title, const QString& bankFile);
    BankEntry& entryFor(const QString& bankFile);

    QString folder_;
    TextLines catalogueLines_;
    QByteArray catalogueOnDisk_;
    TestCatalogue catalogue_;
    std::map<QString, BankEntry> banks_; // by bank file name in lower case
};
