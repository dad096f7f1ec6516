#include "gui/admin/UserEditBoxes.h"

#include "platform/SoundEffects.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

UserEditBoxes::UserEditBoxes(QWidget* parent, SoundEffects& sounds)
    : QObject(parent)
    , sounds_(sounds)
{
    const std::array<QString, 3> names{QStringLiteral("txt1"), QStringLiteral("txt2"), QStringLiteral("txt3")};
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        auto* box = new QLineEdit(parent);
        box->setObjectName(names[i]);
        box->installEventFilter(this);
        boxes_[i] = box;
    }
}

void UserEditBoxes::fill(const SelectedUser& selected)
{
    const bool administrator = selected.isAdministrator();
    boxes_[0]->setEnabled(!administrator);
    boxes_[1]->setEnabled(!administrator);
    boxes_[0]->setText(selected.surname);
    boxes_[1]->setText(selected.firstName);
    boxes_[2]->setText(selected.password);
}

void UserEditBoxes::focusFirstEditable()
{
    (boxes_[0]->isEnabled() ? boxes_[0] : boxes_[2])->setFocus();
}

UserEdit UserEditBoxes::typed() const
{
    return {boxes_[0]->text(), boxes_[1]->text(), boxes_[2]->text()};
}

void UserEditBoxes::setVisible(bool visible)
{
    for (QLineEdit* box : boxes_) {
        box->setVisible(visible);
        if (!visible)
            box->setEnabled(true);
    }
}

void UserEditBoxes::moveFocusOnEnter(QLineEdit* box)
{
    // txt1 -> txt2 -> txt3 -> txt1, passing over disabled boxes: for the
    // administrator Enter in the password box keeps the focus there.
    const auto at = std::find(boxes_.begin(), boxes_.end(), box);
    const std::size_t from = static_cast<std::size_t>(at - boxes_.begin());
    for (std::size_t step = 1; step < boxes_.size(); ++step) {
        QLineEdit* next = boxes_[(from + step) % boxes_.size()];
        if (next->isEnabled()) {
            next->setFocus();
            return;
        }
    }
}

bool UserEditBoxes::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && event->type() == QEvent::KeyPress) {
        sounds_.play(Effect::Key);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            moveFocusOnEnter(box);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
