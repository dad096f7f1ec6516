#include "gui/admin/UserMarksPanel.h"

#include "core/admin/UserTables.h"

#include <QApplication>
#include <QLabel>

namespace markspanel {

const std::array<Row, 6>& rows()
{
    static const std::array<Row, 6> kRows{{
        {QStringLiteral("m4"), QStringLiteral("Системы АТМ, датчики, фильтры, светофоры"), QStringLiteral("m10")},
        {QStringLiteral("m5"), QStringLiteral("Реле и приборы релейного действия"), QStringLiteral("m11")},
        {QStringLiteral("m6"), QStringLiteral("Реле"), QStringLiteral("m12")},
        {QStringLiteral("m7"), QStringLiteral("Общие сведения о рельсовых цепях"), QStringLiteral("m13")},
        {QStringLiteral("m8"), QStringLiteral("Рельсовые цепи"), QStringLiteral("m16")},
        {QStringLiteral("m9"), QStringLiteral("Тест по всему курсу"), QStringLiteral("m17")},
    }};
    return kRows;
}

void showMarks(const std::array<QLabel*, 6>& labels, const UserRecord& record)
{
    const std::array<MarkCaption, 6> captions = userMarkCaptions(record);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        QLabel* label = labels[i];
        if (captions[i].keepsText)
            continue;
        label->setText(captions[i].text);
        switch (captions[i].colour) {
        case MarkCaption::Colour::Unchanged:
            break;
        case MarkCaption::Colour::ButtonText:
            setTextColour(label, QApplication::palette().color(QPalette::ButtonText));
            break;
        case MarkCaption::Colour::Fixed:
            setTextColour(label, QColor::fromRgb(captions[i].rgb));
            break;
        }
    }
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

} // namespace markspanel
