#pragma once

#include "core/network/LiveValues.h"
#include "core/testing/AnswerLog.h"
#include "gui/network/NetworkContext.h"
#include "gui/testing/QuestionFrames.h"

#include <QWidget>

#include <chrono>

class ComputerPoller;
class QLabel;
class QPushButton;
class QTimer;

// Follows one student's answer log question by question: every 10 s it jumps
// to the latest answered question, until the teacher browses back; then a
// blinking notice tells him how to follow again.
class WatchWindow : public QWidget {
    Q_OBJECT
public:
    explicit WatchWindow(const NetworkContext& context);

    // Shows the window for CurrentComputer; the first read follows in 100 ms.
    void open();

    // How the answer log is read; tests make the computer hang.
    void useRemoteReads(RemoteFileReader reader, std::chrono::milliseconds timeout);

    // True from a read's start until its result is shown.
    bool reading() const;

    // Following mode: auto-refresh on.
    bool following() const;

public slots:
    void refreshTick();
    void blinkTick();

signals:
    void closed();
    // The question on screen's picture is wanted, or no longer.
    void pictureRequested(const QString& pictureName);
    void pictureDismissed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void applyRead(const QList<remote::Result>& results);
    void showQuestion(int question);
    void colourAnswers(int chosen);
    void setInfoColour(const QColor& colour);
    void browseBack();
    void browseForward();
    void followAgain();
    void showPicture();

    NetworkContext context_;
    AnswerLog log_;
    bool noInformation_ = false;
    int shownQuestion_ = 1;
    int blinkCount_ = 0;
    bool blinkDark_ = false;
    ComputerPoller* poller_ = nullptr;
    RemoteFileReader reader_ = readAnswerLogFile;
    QuestionFrames frames_;
    QLabel* topicLabel_;
    QLabel* followingLabel_;
    QLabel* rightLabel_;
    QLabel* markLabel_;
    QLabel* infoLabel_;
    QPushButton* previousButton_;
    QPushButton* nextButton_;
    QPushButton* refreshButton_;
    QPushButton* pictureButton_;
    QTimer* refreshTimer_;
    QTimer* blinkTimer_;
};
