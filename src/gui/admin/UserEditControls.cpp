#include "gui/admin/UserEditControls.h"

#include "core/admin/UserEditFlow.h"
#include "gui/admin/UserEditBoxes.h"
#include "gui/admin/UserMarksPanel.h"
#include "platform/SoundEffects.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>

void connectUserEditControls(UserEditFlow* flow, SoundEffects& sounds, const UserEditControls& controls)
{
    QObject::connect(controls.change, &QAbstractButton::clicked, flow, [flow, &sounds] {
        sounds.play(Effect::Click);
        flow->startEdit();
    });
    QObject::connect(controls.accept, &QAbstractButton::clicked, flow, [flow, &sounds, boxes = controls.boxes] {
        sounds.play(Effect::Click);
        flow->acceptEdit(boxes->typed());
    });
    QObject::connect(controls.cancel, &QAbstractButton::clicked, flow, [flow, &sounds] {
        sounds.play(Effect::Cancel);
        flow->cancelEdit();
    });
    QObject::connect(controls.remove, &QAbstractButton::clicked, flow, &UserEditFlow::deleteUser);
    QObject::connect(controls.clear, &QAbstractButton::clicked, flow, &UserEditFlow::clearUsers);

    QObject::connect(
        flow, &UserEditFlow::editStarted, controls.boxes, [boxes = controls.boxes](const SelectedUser& selected) {
            boxes->fill(selected);
            boxes->focusFirstEditable();
        });
    QObject::connect(flow, &UserEditFlow::editRefused, controls.message, &QLabel::setText);

    QObject::connect(flow, &UserEditFlow::readStarted, flow, [lists = controls.lists] {
        for (QComboBox* list : lists)
            list->clear();
    });
    QObject::connect(flow, &UserEditFlow::tablesRead, flow, [lists = controls.lists](const UserTables& tables) {
        const std::array<QStringList, 3> columns{tables.surnames(), tables.firstNames(), tables.passwords()};
        for (std::size_t i = 0; i < lists.size(); ++i)
            lists[i]->addItems(columns[i]);
    });
    QObject::connect(flow, &UserEditFlow::userChosen, flow, [flow, controls](int position) {
        if (position < 0) {
            for (QLabel* mark : controls.marks)
                mark->clear();
            return;
        }
        for (QComboBox* list : controls.lists)
            list->setCurrentIndex(position);
        markspanel::showMarks(controls.marks, flow->tables()->base.record(flow->selected().record));
    });
}
