#pragma once

#include "core/common/Result.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// A mark slot of a user record remembers how it came to be, because each way
// is written back with its own spelling.
struct Mark {
    enum class Form { Unset, Number, Text };

    Form form = Form::Unset;
    double number = 0; // Form::Number: the value read from the file
    QString text;      // Form::Text: the signed-in user's score text, kept verbatim

    static Mark fromNumber(double value) { return {Form::Number, value, {}}; }
    static Mark fromText(const QString& value) { return {Form::Text, 0, value}; }

    QString fileLine() const;  // "", " 5 " or "5"
    QString scoreText() const; // what the signed-in user holds: "", "5", "0"
    bool operator==(const Mark&) const = default;
};

struct UserRecord {
    static constexpr int kSlots = 20;

    QString first;
    QString second;
    QString pass;
    QString zak;                        // bookmark: title of a paragraph, "" = none
    std::array<Mark, kSlots + 1> marks; // slots 1..20

    bool operator==(const UserRecord&) const = default;
};

// The user base file: "predel" and the record count, then records of 24
// key/value pairs. Values met before the first "first" belong to no record
// and are skipped; the last record is the spare a new user moves into.
class UserBase {
public:
    static constexpr int kCapacity = 1000; // records, the spare included

    int count() const { return count_; }
    // How many records the last load met (its "first" pairs), the spare included.
    int recordsRead() const { return recordsRead_; }
    UserRecord& record(int index);             // 1..count()
    const UserRecord& record(int index) const; // 1..count()

    // Reads the whole file. Fails when it cannot be opened, and when it is
    // damaged: then the failure names the line where it broke, `damaged()`
    // is true and the base keeps what could be read, to be looked at only.
    Status load(const QString& path);
    bool damaged() const { return damaged_; }

    // Only a base read completely may be written; with a new spare the table
    // grows by one empty record, unless it is full.
    Status save(const QString& path, bool addSpare);

    QByteArray fileBytes() const;

    // Builds a base in memory (tests, administration).
    void setRecords(std::vector<UserRecord> records);

private:
    std::size_t recordIndex(int index) const;

    int count_ = 0;
    int recordsRead_ = 0;
    std::vector<UserRecord> records_{1}; // index 0 is never used: records count from 1
    bool damaged_ = false;
};

// The record count on the file's second line, checked at start-up. Fails
// naming the file when it cannot be opened, and its line 2 when the count is
// not one the base can hold (a whole number 2..kCapacity).
Result<int> readUserCount(const QString& path);

// The new user's record alone, as 24 pairs.
Status writeNewUserCopy(const QString& path, const UserRecord& record);
