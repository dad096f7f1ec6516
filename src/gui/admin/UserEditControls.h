#pragma once

#include <array>

class QAbstractButton;
class QComboBox;
class QLabel;
class SoundEffects;
class UserEditBoxes;
class UserEditFlow;

// The controls both administration windows hand to the edit flow.
struct UserEditControls {
    std::array<QComboBox*, 3> lists; // surnames, first names, passwords
    std::array<QLabel*, 6> marks;
    QAbstractButton* change;
    QAbstractButton* accept;
    QAbstractButton* cancel;
    QAbstractButton* remove;
    QAbstractButton* clear;
    UserEditBoxes* boxes;
    QLabel* message; // the line above the boxes
};

// Each press sounds and goes to the flow. The lists show the tables read and
// the user chosen, the marks his marks; an edit started fills the boxes, a
// refused one says why on the message line.
void connectUserEditControls(UserEditFlow* flow, SoundEffects& sounds, const UserEditControls& controls);
