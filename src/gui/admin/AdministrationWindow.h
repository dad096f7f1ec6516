#pragma once

#include "core/admin/UserBaseSource.h"
#include "gui/admin/AdminContext.h"

#include <QWidget>

#include <array>

class QComboBox;
class QFrame;
class QLabel;
class SkinButton;
class SkinSet;
class SkinnedFrame;
class UserEditBoxes;
class UserEditFlow;

// The administrator's window over this computer's user base: three linked
// lists of surnames, first names and passwords, the marks of the chosen user,
// and the changes to the base. It browses until the change button is pressed,
// then edits the chosen user's names and password until accepted or cancelled.
// What a press leads to is the edit flow's; the window shows it.
class AdministrationWindow : public QWidget {
    Q_OBJECT
public:
    explicit AdministrationWindow(const AdminContext& context);

    // Says once why the base cannot be changed, when it cannot.
    void warnIfUnwritable();

signals:
    void closed();
    void settingsRequested();
    void consoleRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildLists();
    void buildMarksPanel();
    void buildEditBoxes();
    void buildButtons();
    void buildStatusLine();
    SkinButton* addButton(
        const QString& objectName, const QString& bitmap, const QString& caption, const QString& hint, int topTwips);

    void connectFlow();
    void showState();

    AdminContext context_;
    SkinnedFrame* frame_;
    SkinSet* skins_ = nullptr;
    LocalUserBaseSource source_;
    UserEditFlow* flow_;

    std::array<QComboBox*, 3> lists_{}; // surnames, first names, passwords
    std::array<QLabel*, 3> listHeaders_{};
    std::array<QLabel*, 6> rowTitles_{};
    std::array<QLabel*, 6> markLabels_{};
    std::array<QFrame*, 6> panelLines_{};
    UserEditBoxes* editBoxes_ = nullptr;
    QLabel* editMessage_ = nullptr;
    QLabel* statusStrip_ = nullptr;
    QLabel* statusLine_ = nullptr;

    SkinButton* acceptButton_ = nullptr;
    SkinButton* changeButton_ = nullptr;
    SkinButton* cancelButton_ = nullptr;
    SkinButton* deleteButton_ = nullptr;
    SkinButton* clearButton_ = nullptr;
    SkinButton* setupButton_ = nullptr;
    SkinButton* networkButton_ = nullptr;
    SkinButton* returnButton_ = nullptr;
};
