#pragma once

#include "core/users/UserBase.h"

#include <QString>

#include <array>

class QColor;
class QLabel;
class QWidget;

// The six marks of the chosen user, one row per test, as both administration
// windows show them.
namespace markspanel {

struct Row {
    QString titleName; // the row title label's objectName
    QString title;
    QString markName; // the mark label's objectName
};

const std::array<Row, 6>& rows();

// Puts the grade words of mark slots 1 to 6 on the labels, in their colours;
// a label whose mark has no word keeps what it shows.
void showMarks(const std::array<QLabel*, 6>& labels, const UserRecord& record);

// The colour of a label's text, kept in its palette.
void setTextColour(QWidget* widget, const QColor& colour);

} // namespace markspanel
