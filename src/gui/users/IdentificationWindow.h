#pragma once

#include "core/users/Identification.h"

#include <QDialog>

class AppContext;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTimer;
class SkinButton;
class SkinSet;
class SkinnedFrame;
struct UserRecord;
struct UserSession;

// The identification window: signs a user in, or registers him at the second
// press of OK with the same names. Shown modally at start-up and without
// waiting when the main menu switches user.
class IdentificationWindow : public QDialog {
    Q_OBJECT
public:
    IdentificationWindow(AppContext& context, UserSession& user);

    // Empties the three boxes (before switching user).
    void clearBoxes();

    // The closing step start-up runs: keeps the remembered identity.
    void closeStep();

    // The 100 ms password mask tick.
    void updatePasswordMask();

    bool cancelledAtStartUp() const { return cancelledAtStartUp_; }

signals:
    // A user signed in or registered while switching user.
    void signedIn();
    // Cancel while switching user: the previous user stays.
    void cancelled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void reject() override;

private:
    void buildControls();
    void load();
    void applyRememberedLogin();
    void saveRememberedLogin();
    void keepRememberedLoginIfTicked();
    void pressOk();
    void completeSignIn(const UserRecord& record);
    void cancel();

    AppContext& context_;
    UserSession& user_;
    SkinnedFrame* frame_;
    SkinSet* skins_;
    IdentificationDialogue dialogue_;
    bool cancelledAtStartUp_ = false;

    QLabel* firstNameLabel_;
    QLabel* surnameLabel_;
    QLabel* passwordLabel_;
    QLabel* messageLabel_;
    QLineEdit* firstNameBox_;
    QLineEdit* surnameBox_;
    QLineEdit* passwordBox_;
    QCheckBox* rememberBox_;
    QLabel* rememberLabel_;
    SkinButton* okButton_;
    SkinButton* cancelButton_;
    QTimer* maskTimer_;
};
