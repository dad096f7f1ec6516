#pragma once

#include "core/admin/UserEdits.h"

#include <QObject>

#include <array>

class QLineEdit;
class QWidget;
class SoundEffects;

// The boxes txt1, txt2 and txt3 in which the administrator types the chosen
// user's new surname, first name and password. Every key clicks; Enter
// moves on to the next box that can be typed into.
class UserEditBoxes : public QObject {
public:
    UserEditBoxes(QWidget* parent, SoundEffects& sounds);

    const std::array<QLineEdit*, 3>& boxes() const { return boxes_; }

    // Puts the user's names and password into the boxes: the administrator's
    // names stay "admin" and cannot be edited.
    void fill(const SelectedUser& selected);
    // Once shown: the surname, or for the administrator the password.
    void focusFirstEditable();

    UserEdit typed() const;

    // Hidden boxes are all editable again for the next user.
    void setVisible(bool visible);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveFocusOnEnter(QLineEdit* box);

    SoundEffects& sounds_;
    std::array<QLineEdit*, 3> boxes_{};
};
