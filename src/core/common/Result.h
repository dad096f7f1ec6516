#pragma once

#include <QString>

#include <optional>
#include <utility>

// Why an operation failed: a sentence for the user, and where it happened.
struct Failure {
    QString message;
    QString file; // the file concerned, "" when none
    int line = 0; // 1-based line of that file, 0 = the file as a whole

    // "message (file, строка N)": what a message window or a log line shows.
    QString describe() const
    {
        if (file.isEmpty())
            return message;
        if (line > 0)
            return QStringLiteral("%1 (%2, строка %3)").arg(message, file).arg(line);
        return QStringLiteral("%1 (%2)").arg(message, file);
    }
};

// The one shape of every operation that can fail: a value, or the failure.
// [[nodiscard]] on the type makes every such call site handle the outcome.
template <typename T> class [[nodiscard]] Result {
public:
    Result(T value)
        : value_(std::move(value))
    {
    }
    Result(Failure failure)
        : failure_(std::move(failure))
    {
    }

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }

    T& value() { return *value_; }
    const T& value() const { return *value_; }
    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }

    // Only meaningful when !ok().
    const Failure& failure() const { return failure_; }

private:
    std::optional<T> value_;
    Failure failure_;
};

template <> class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure)
        : failed_(true)
        , failure_(std::move(failure))
    {
    }

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const Failure& failure() const { return failure_; }

private:
    bool failed_ = false;
    Failure failure_;
};

using Status = Result<void>;

// What a reader that goes on past damage returns: the value it could keep,
// and what is wrong with the file when it was not read completely.
template <typename T> struct Salvaged {
    T value;
    std::optional<Failure> damage;
};
