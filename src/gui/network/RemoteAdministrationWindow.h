#pragma once

#include "core/network/RemoteUserBase.h"
#include "gui/network/NetworkContext.h"

#include <QWidget>

#include <array>
#include <chrono>
#include <functional>
#include <optional>

class DropDownList;
class QLabel;
class QPushButton;
class QStatusBar;
class UserEditBoxes;

// The teacher's view of a student computer's user base: choose the computer,
// then browse and change its users as the administration window does on this
// computer. The base is read and written off the window's thread, so a
// computer that does not answer never holds the window.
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
    void connectRemote();

    void chooseComputer(int index);
    void readComputer(int index);
    void reread();
    // Reads the chosen computer's base again and chooses the same user when
    // he is still there (the first user otherwise); `then` learns which.
    void rereadKeepingUser(std::function<void(bool kept)> then);
    void showTables(const RemoteUserTables& tables);
    void showUnreadable(int computer);
    void chooseUser(int position);
    void updateControls();
    // A message stays until the pointer comes over a control; a hint until the next one.
    void showMessage(const QString& message);
    void showHint(const QString& hint);

    void startEdit();
    void acceptEdit();
    void cancelEdit();
    void leaveEdit();
    void deleteUser();
    void clearUsers();
    // Runs `change` on the base shown, then reads the base again.
    void changeShownBase(RemoteUserBase::Change change, std::function<void(const Status&)> then);

    NetworkContext context_;
    RemoteUserBase* remote_ = nullptr;
    int chosenComputer_ = 0;
    std::optional<RemoteUserTables> shown_; // read from the chosen computer, as the lists show it
    SelectedUser selected_;
    bool editing_ = false;
    bool changing_ = false;
    bool messageShown_ = false;
    struct KeptUser {
        SelectedUser user;
        std::function<void(bool kept)> then;
    };
    std::optional<KeptUser> keptUser_; // chosen again once the base has been read again
    std::function<void(const Status&)> afterChange_;

    DropDownList* computerList_ = nullptr;
    std::array<DropDownList*, 3> lists_{}; // surnames, first names, passwords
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
