#pragma once

#include <QHash>
#include <QList>
#include <QObject>

#include <functional>

class QAbstractButton;
class QKeyEvent;
class QWidget;

// How one window is worked from the keyboard alone. Tab walks its controls in
// the order the window gives; Enter presses the focused button, or else the
// window's default one; Esc presses its cancel button. A list of buttons means
// the first of them that is shown and enabled, so a window whose buttons
// change with its state names them all once. When the window is shown with
// none of its controls holding the focus, the default button takes it, so the
// focus frame shows what Enter will do. A key held down acts once: its
// repeats do nothing. The tool tip of a button names the keys that press it
// at that moment.
class WindowKeys : public QObject {
    Q_OBJECT
public:
    explicit WindowKeys(QWidget* window);

    void setEnterButtons(const QList<QAbstractButton*>& buttons);
    void setEscapeButtons(const QList<QAbstractButton*>& buttons);
    // A key that is no button's: the window's own action for it.
    void setKeyAction(int key, const std::function<void()>& action);
    void setTabOrder(const QList<QWidget*>& controls);
    // A control that takes Enter without acting on it (a tree, a list) hands
    // it to the window.
    void passEnterFrom(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool takeKey(const QKeyEvent* key);
    std::function<void()> actionFor(int key) const;
    void focusDefaultIfNothingFocused();
    void watchToolTips(const QList<QAbstractButton*>& buttons);
    QString toolTipOf(QAbstractButton* button) const;

    QWidget* window_;
    QList<QAbstractButton*> enter_;
    QList<QAbstractButton*> escape_;
    QHash<int, std::function<void()>> actions_;
    QList<QObject*> enterPassers_;
};
