#pragma once

#include <QString>
#include <QWidget>

class AppContext;
class QCheckBox;
class QLabel;
class QPixmap;
class SkinButton;
class SkinSet;
class SkinnedFrame;
struct AppState;

// The main menu: the hub of the program. Its buttons ask for a mode; the
// navigator opens it and the menu hides while the mode's window is shown.
class MainMenuWindow : public QWidget {
    Q_OBJECT
public:
    // `picture` fills the menu's picture box; start-up loads it beforehand.
    MainMenuWindow(AppContext& context, AppState& state, const QPixmap& picture);

    // Shows btnBOSS exactly to the administrator.
    void applyAdministratorRule();

signals:
    void readRequested();
    void testsRequested();
    void boardRequested();
    void administrationRequested();
    void switchUserRequested();
    void helpRequested();
    void aboutRequested();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    SkinButton* addColumnButton(
        const QString& objectName, const QString& bitmap, const QString& caption, const QString& hint);
    void exitProgram();

    AppContext& context_;
    AppState& state_;
    SkinnedFrame* frame_;
    SkinSet* skins_;

    SkinButton* readButton_;
    SkinButton* testsButton_;
    SkinButton* boardButton_;
    SkinButton* administrationButton_;
    SkinButton* switchUserButton_;
    SkinButton* helpButton_;
    SkinButton* exitButton_;
    QLabel* pictureBox_;
    QLabel* banner_;
    QLabel* statusLine_;
    QCheckBox* soundSwitch_;
    QLabel* aboutSpot_;
};
