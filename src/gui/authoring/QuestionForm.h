#pragma once

#include "core/authoring/BankDocument.h"

#include <QWidget>

#include <array>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// The form for one question of a test: its topic, text, five answers with the
// right one chosen by a radio button, and its picture with a preview; and the
// one value of the whole bank, the time its counter starts from. It edits
// nothing itself: every change is reported for the editor to apply.
class QuestionForm : public QWidget {
    Q_OBJECT

public:
    explicit QuestionForm(QWidget* parent = nullptr);

    // Shows a question; `pictures` are the course's, `dataFolder` holds them.
    void showQuestion(const AuthoredQuestion& question, const QStringList& pictures, const QString& dataFolder);
    void showTime(const QString& seconds);
    void showNoQuestion();

    // Puts the cursor on a character of a field (1-based position).
    void focusField(BankField field, int position);

signals:
    // `field` names what changed, so that typing into one field is one step.
    void questionEdited(const AuthoredQuestion& question, BankField field);
    void timeEdited(const QString& seconds);
    void addPictureRequested();

private:
    AuthoredQuestion edited() const;
    void report(BankField field);
    void showPreview(const QString& picture);

    QString dataFolder_;
    bool loading_ = false;
    QLineEdit* topic_;
    QPlainTextEdit* text_;
    std::array<QLineEdit*, 5> answers_{};
    std::array<QRadioButton*, 5> rights_{};
    QButtonGroup* rightGroup_;
    QComboBox* picture_;
    QLabel* preview_;
    QPushButton* addPicture_;
    QLineEdit* time_;
};
