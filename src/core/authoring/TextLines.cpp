#include "core/authoring/TextLines.h"

#include "core/common/Cp1251.h"

namespace {

const QByteArray kCrLf = QByteArrayLiteral("\r\n");

} // namespace

TextLines TextLines::fromBytes(const QByteArray& bytes)
{
    TextLines read;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        const bool ended = end >= 0;
        if (!ended)
            end = bytes.size();
        qsizetype textEnd = end;
        if (ended && textEnd > start && bytes[textEnd - 1] == '\r')
            --textEnd;
        read.lines_.append({cp1251::decode(QByteArrayView(bytes).sliced(start, textEnd - start)),
            ended ? bytes.sliced(textEnd, end + 1 - textEnd) : QByteArray()});
        start = end + 1;
    }
    return read;
}

QByteArray TextLines::bytes() const
{
    QByteArray bytes;
    for (const Line& line : lines_) {
        cp1251::encodeInto(line.text, bytes);
        bytes.append(line.end);
    }
    return bytes;
}

void TextLines::set(int index, const QString& text)
{
    Line& line = lines_[index];
    if (line.text == text)
        return;
    line.text = text;
    line.end = kCrLf;
}

void TextLines::insert(int index, const QStringList& texts)
{
    for (qsizetype i = 0; i < texts.size(); ++i)
        lines_.insert(index + i, {texts[i], kCrLf});
    endEveryLineButTheLast();
}

void TextLines::remove(int index, int count)
{
    lines_.remove(index, count);
}

void TextLines::move(int from, int count, int to)
{
    if (to >= from && to <= from + count)
        return;
    const QList<Line> moved = lines_.mid(from, count);
    const int target = to > from ? to - count : to;
    lines_.remove(from, count);
    for (int i = 0; i < count; ++i)
        lines_.insert(target + i, moved[i]);
    endEveryLineButTheLast();
}

// A file's last line may lack its end; once another line follows it, it needs one.
void TextLines::endEveryLineButTheLast()
{
    for (qsizetype i = 0; i + 1 < lines_.size(); ++i) {
        if (lines_[i].end.isEmpty())
            lines_[i].end = kCrLf;
    }
}
