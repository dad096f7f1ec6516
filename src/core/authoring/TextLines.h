#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A data file's lines as read, each with the line end it had, so that
// writing them back gives the file's bytes again: a line that was not
// changed keeps its bytes and its end (a lone LF, or none on the last line);
// a changed or new line is written with CR LF.
class TextLines {
public:
    static TextLines fromBytes(const QByteArray& bytes);

    QByteArray bytes() const;

    int size() const { return static_cast<int>(lines_.size()); }
    const QString& at(int index) const { return lines_.at(index).text; } // 0-based

    void set(int index, const QString& text);
    void insert(int index, const QStringList& texts);
    void remove(int index, int count);
    // Moves `count` lines at `from` to stand before line `to` of the file as it is now.
    void move(int from, int count, int to);

private:
    void endEveryLineButTheLast();

    struct Line {
        QString text;
        QByteArray end;
    };
    QList<Line> lines_;
};
