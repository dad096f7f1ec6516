#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// The plain controls the network setup windows are made of, placed by hand.
namespace setuplayout {

QLabel* label(QWidget* parent, const QString& name, const QString& text, QRect geometry);
QPushButton* button(QWidget* parent, const QString& name, const QString& caption, QRect geometry);

// Centres a fixed-size window on the screen's available area.
void centre(QWidget* window);

} // namespace setuplayout
