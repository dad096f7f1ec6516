#pragma once

#include <QColor>
#include <QComboBox>

#include <functional>
#include <optional>

// A drop-down list that cannot be typed into and tells when it is opened.
class DropDownList : public QComboBox {
public:
    explicit DropDownList(QWidget* parent = nullptr);

    std::function<void()> onOpened;

    // Draws the list flat in these colours, its items and arrow included.
    void setColours(const QColor& background, const QColor& text);

    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QColor> arrowColour_; // set once the list is drawn flat
};
