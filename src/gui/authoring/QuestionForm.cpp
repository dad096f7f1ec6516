#include "gui/authoring/QuestionForm.h"

#include "core/common/DataFiles.h"
#include "core/common/DataPath.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QVBoxLayout>

namespace {

constexpr QSize kPreviewSize(240, 160);

// Typing goes through the course and back: a field already showing the value keeps its cursor.
void showText(QLineEdit* field, const QString& text)
{
    if (field->text() != text)
        field->setText(text);
}

BankField answerField(int index)
{
    return static_cast<BankField>(static_cast<int>(BankField::Answer1) + index);
}

} // namespace

QuestionForm::QuestionForm(QWidget* parent)
    : QWidget(parent)
    , topic_(new QLineEdit)
    , text_(new QPlainTextEdit)
    , rightGroup_(new QButtonGroup(this))
    , picture_(new QComboBox)
    , preview_(new QLabel)
    , addPicture_(new QPushButton(QStringLiteral("Добавить рисунок из файла…")))
    , time_(new QLineEdit)
{
    setObjectName(QStringLiteral("questionForm"));
    topic_->setObjectName(QStringLiteral("topic"));
    text_->setObjectName(QStringLiteral("questionText"));
    text_->setTabChangesFocus(true);
    picture_->setObjectName(QStringLiteral("picture"));
    preview_->setObjectName(QStringLiteral("picturePreview"));
    preview_->setFixedSize(kPreviewSize);
    preview_->setAlignment(Qt::AlignCenter);
    preview_->setFrameShape(QFrame::StyledPanel);
    addPicture_->setObjectName(QStringLiteral("addPicture"));
    time_->setObjectName(QStringLiteral("testTime"));
    time_->setMaximumWidth(80);

    auto* answers = new QGroupBox(QStringLiteral("Ответы (верный отмечен)"));
    auto* answerGrid = new QGridLayout(answers);
    for (int i = 0; i < 5; ++i) {
        rights_[i] = new QRadioButton(QString::number(i + 1));
        rights_[i]->setObjectName(QStringLiteral("right%1").arg(i + 1));
        rightGroup_->addButton(rights_[i], i + 1);
        answers_[i] = new QLineEdit;
        answers_[i]->setObjectName(QStringLiteral("answer%1").arg(i + 1));
        answerGrid->addWidget(rights_[i], i, 0);
        answerGrid->addWidget(answers_[i], i, 1);
        connect(answers_[i], &QLineEdit::textEdited, this, [this, i] { report(answerField(i)); });
    }

    auto* pictureBox = new QGroupBox(QStringLiteral("Рисунок"));
    auto* pictureLayout = new QHBoxLayout(pictureBox);
    auto* pictureChoice = new QVBoxLayout;
    pictureChoice->addWidget(picture_);
    pictureChoice->addWidget(addPicture_);
    pictureChoice->addStretch();
    pictureLayout->addLayout(pictureChoice, 1);
    pictureLayout->addWidget(preview_);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Тема:"), topic_);
    fields->addRow(QStringLiteral("Текст вопроса:"), text_);

    auto* bankBox = new QGroupBox(QStringLiteral("Весь тест"));
    auto* bankFields = new QFormLayout(bankBox);
    bankFields->addRow(QStringLiteral("Начальное время счётчика, с:"), time_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(answers);
    layout->addWidget(pictureBox);
    layout->addWidget(bankBox);
    layout->addStretch();

    connect(topic_, &QLineEdit::textEdited, this, [this] { report(BankField::Topic); });
    connect(text_, &QPlainTextEdit::textChanged, this, [this] { report(BankField::Text); });
    connect(rightGroup_, &QButtonGroup::idClicked, this, [this] { report(BankField::Answer1); });
    connect(picture_, &QComboBox::activated, this, [this] {
        showPreview(edited().picture);
        report(BankField::Picture);
    });
    connect(addPicture_, &QPushButton::clicked, this, &QuestionForm::addPictureRequested);
    connect(time_, &QLineEdit::textEdited, this, [this](const QString& seconds) { emit timeEdited(seconds); });
    showNoQuestion();
}

void QuestionForm::showQuestion(
    const AuthoredQuestion& question, const QStringList& pictures, const QString& dataFolder)
{
    loading_ = true;
    dataFolder_ = dataFolder;
    setEnabled(true);
    showText(topic_, question.topic);
    if (text_->toPlainText() != question.text)
        text_->setPlainText(question.text);
    for (int i = 0; i < 5; ++i)
        showText(answers_[i], question.answers[i]);
    rightGroup_->setExclusive(false);
    for (int i = 0; i < 5; ++i)
        rights_[i]->setChecked(question.right == i + 1);
    rightGroup_->setExclusive(true);
    picture_->clear();
    picture_->addItem(QStringLiteral("(без рисунка)"), QString());
    for (const QString& name : pictures)
        picture_->addItem(name, name);
    if (!question.picture.isEmpty() && picture_->findData(question.picture) < 0)
        picture_->addItem(QStringLiteral("%1 (нет файла)").arg(question.picture), question.picture);
    picture_->setCurrentIndex(picture_->findData(question.picture));
    showPreview(question.picture);
    loading_ = false;
}

void QuestionForm::showTime(const QString& seconds)
{
    showText(time_, seconds);
}

void QuestionForm::showNoQuestion()
{
    loading_ = true;
    topic_->clear();
    text_->clear();
    for (QLineEdit* answer : answers_)
        answer->clear();
    picture_->clear();
    preview_->clear();
    setEnabled(false);
    loading_ = false;
}

void QuestionForm::focusField(BankField field, int position)
{
    const int at = std::max(0, position - 1);
    switch (field) {
    case BankField::Topic:
        topic_->setFocus();
        topic_->setSelection(at, 1);
        return;
    case BankField::Text: {
        text_->setFocus();
        QTextCursor cursor = text_->textCursor();
        const int length = static_cast<int>(text_->toPlainText().size());
        cursor.setPosition(std::min(at, length));
        cursor.setPosition(std::min(at + 1, length), QTextCursor::KeepAnchor);
        text_->setTextCursor(cursor);
        return;
    }
    case BankField::Time:
        time_->setFocus();
        time_->setSelection(at, 1);
        return;
    case BankField::Picture:
        picture_->setFocus();
        return;
    case BankField::TestName:
        return;
    default:
        break;
    }
    QLineEdit* answer = answers_[static_cast<int>(field) - static_cast<int>(BankField::Answer1)];
    answer->setFocus();
    answer->setSelection(at, 1);
}

AuthoredQuestion QuestionForm::edited() const
{
    AuthoredQuestion question;
    question.topic = topic_->text();
    question.text = text_->toPlainText();
    for (int i = 0; i < 5; ++i)
        question.answers[i] = answers_[i]->text();
    question.right = std::max(0, rightGroup_->checkedId());
    question.picture = picture_->currentData().toString();
    return question;
}

void QuestionForm::report(BankField field)
{
    if (!loading_)
        emit questionEdited(edited(), field);
}

void QuestionForm::showPreview(const QString& picture)
{
    preview_->clear();
    if (picture.isEmpty())
        return;
    QImageReader reader(datapath::resolve(dataFolder_, datafiles::questionPicture(picture)));
    const QImage image = reader.read();
    if (image.isNull()) {
        preview_->setText(QStringLiteral("Рисунок не читается"));
        return;
    }
    preview_->setPixmap(QPixmap::fromImage(image.scaled(kPreviewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}
