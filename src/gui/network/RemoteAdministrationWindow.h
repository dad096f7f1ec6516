#pragma once

#include "core/network/RemoteUserBaseSource.h"
#include "gui/network/NetworkContext.h"

#include <QWidget>

#include <array>
#include <chrono>

class DropDownList;
class QComboBox;
class QLabel;
class QPushButton;
class QStatusBar;
class UserEditBoxes;
class UserEditFlow;

// The teacher's view of a student computer's user base: choose the computer,
// then browse and change its users as the administration window does on this
// computer. The base is read and written off the window's thread, so a
// computer that does not answer never holds the window. What a press leads
// to is the edit flow's, as on this computer; the window shows it.
class RemoteAdministrationWindow : public QWidget {
    Q_OBJECT
public:
    explicit RemoteAdministrationWindow(const NetworkContext& context);

    // How long a read of a student computer may take, and how long a change
    // waits for the lock of the base (tests shorten both).
    void useTimeouts(std::chrono::milliseconds read, UserBaseLock lock);

    // Shows the window and reads the first listed computer's base.
    void open();

    // True while a student computer's base is being read or changed.
    bool working() const;

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void buildComputerList();
    void buildUserLists();
    void buildMarksPanel();
    void buildEditBoxes();
    void buildButtons();
    QPushButton* addButton(const QString& name, const QString& caption, const QString& hint, QRect geometry);
    void connectFlow();

    void chooseComputer(int index);
    void sayWhyReadOnly(const UserTables& tables);
    void updateControls();
    // A message stays until the pointer comes over a control; a hint until the next one.
    void showMessage(const QString& message);
    void showHint(const QString& hint);

    NetworkContext context_;
    RemoteUserBaseSource* source_;
    UserEditFlow* flow_;
    bool messageShown_ = false;

    DropDownList* computerList_ = nullptr;
    std::array<QComboBox*, 3> lists_{}; // surnames, first names, passwords
    std::array<QLabel*, 6> rowTitles_{};
    std::array<QLabel*, 6> markLabels_{};
    UserEditBoxes* editBoxes_ = nullptr;
    QLabel* editMessage_ = nullptr;
    QStatusBar* statusBar_ = nullptr;

    QPushButton* changeButton_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QPushButton* returnButton_ = nullptr;
    QPushButton* acceptButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};
