#pragma once

#include <QByteArrayView>
#include <QString>

// The one pair of number conversions every data file uses.
namespace numberform {

// A whole number as printed into a text file: a sign position (space or '-'),
// the digits and one trailing space. 5 -> " 5 ", -3 -> "-3 ".
QString write(long long value);

// Any value `read` can give, in the same form: whole numbers as `write`
// prints them, others as the shortest plain decimal that reads back as the
// same value. Never exponent form, which `read` would cut at the "e".
// 0.5 -> " 0.5 ", 1e19 -> " 10000000000000000000 ".
QString writeDecimal(double value);

// The same digits without the sign position and trailing space: 5 -> "5",
// -0.5 -> "-0.5".
QString decimalText(double value);

// Leading blanks skipped, then the longest leading decimal number (optional
// sign, digits, one decimal point); an empty or non-numeric text reads as 0.
double read(const QString& text);
double read(QByteArrayView text); // the same over windows-1251 bytes

// `read` rounded to the nearest whole number, halves to even.
long long readWhole(const QString& text);

} // namespace numberform
