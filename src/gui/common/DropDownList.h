#pragma once

#include <QComboBox>

#include <functional>

// A drop-down list that cannot be typed into and tells when it is opened.
class DropDownList : public QComboBox {
public:
    explicit DropDownList(QWidget* parent = nullptr)
        : QComboBox(parent)
    {
        setEditable(false);
    }

    std::function<void()> onOpened;

    void showPopup() override
    {
        if (onOpened)
            onOpened();
        QComboBox::showPopup();
    }
};
