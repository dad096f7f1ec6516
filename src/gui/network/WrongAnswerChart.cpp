#include "gui/network/WrongAnswerChart.h"

#include <QLabel>
#include <QPainter>

namespace {

constexpr int kMargin = 8;
constexpr int kBarWidth = 240;
const QColor kWrong(128, 0, 0); // the dark red of the system's other warnings
const QColor kTrack(224, 224, 224);
const QColor kEvenRow(244, 244, 244);

// `text` cut at a word to fit the label's lines, then "…".
QString fitted(const QLabel* label, const QString& text)
{
    const QFontMetrics metrics = label->fontMetrics();
    const auto fits = [&](const QString& candidate) {
        const QRect room(0, 0, label->width(), label->height() * 4);
        return metrics.boundingRect(room, Qt::TextWordWrap, candidate).height() <= label->height();
    };
    if (fits(text))
        return text;
    QStringList words = text.split(QLatin1Char(' '));
    while (words.size() > 1 && !fits(words.join(QLatin1Char(' ')) + QStringLiteral("…")))
        words.removeLast();
    return metrics.elidedText(words.join(QLatin1Char(' ')), Qt::ElideRight, label->width() - metrics.height())
        + QStringLiteral("…");
}

// Shows `text` cut to fit the label; the tooltip keeps it whole.
void setFittedText(QLabel* label, const QString& text)
{
    const QString shown = fitted(label, text);
    label->setText(shown);
    label->setToolTip(shown == text ? QString() : text);
}

QLabel* rowLabel(QWidget* parent, const QString& name, int index, QRect geometry)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(index));
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->show();
    return label;
}

} // namespace

ShareBar::ShareBar(QWidget* parent)
    : QWidget(parent)
{
}

void ShareBar::setShare(int wrong, int asked)
{
    wrong_ = wrong;
    asked_ = asked;
    update();
}

double ShareBar::share() const
{
    return asked_ > 0 ? double(wrong_) / asked_ : 0.0;
}

void ShareBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kTrack);
    painter.fillRect(QRect(0, 0, qRound(width() * share()), height()), kWrong);
}

WrongAnswerChart::WrongAnswerChart(int width, QWidget* parent)
    : QWidget(parent)
{
    setFixedWidth(width);
    noAnswers_ = new QLabel(QStringLiteral("Ответов на вопросы этого теста пока нет."), this);
    noAnswers_->setObjectName(QStringLiteral("metNOanswers"));
    noAnswers_->setGeometry(kMargin, kMargin, width - 2 * kMargin, 24);
    setFixedHeight(kRowHeight);
}

WrongAnswerChart::Row WrongAnswerChart::addRow(int index)
{
    const int top = index * kRowHeight;
    const int lineHeight = fontMetrics().lineSpacing();
    const int textWidth = width() - 2 * kMargin;
    Row row;
    row.question = rowLabel(this, QStringLiteral("metVOP"), index, QRect(kMargin, top + 6, textWidth, 2 * lineHeight));
    row.question->setWordWrap(true);
    row.question->setStyleSheet(QStringLiteral("font-weight: bold;"));
    row.bar = new ShareBar(this);
    row.bar->setObjectName(QStringLiteral("picBAR(%1)").arg(index));
    row.bar->setGeometry(kMargin, top + 12 + 2 * lineHeight, kBarWidth, 16);
    row.bar->show();
    row.figures = rowLabel(this, QStringLiteral("metFIG"), index,
        QRect(2 * kMargin + kBarWidth, top + 11 + 2 * lineHeight, textWidth - kMargin - kBarWidth, lineHeight));
    row.commonWrong = rowLabel(
        this, QStringLiteral("metOTV"), index, QRect(kMargin, top + 32 + 2 * lineHeight, textWidth, lineHeight));
    row.commonWrong->setStyleSheet(QStringLiteral("color: rgb(96, 96, 96);"));
    return row;
}

void WrongAnswerChart::showQuestions(const QList<questionanalysis::QuestionFigures>& questions, const QLocale& locale)
{
    // Rows are kept between updates: a live class changes figures, rarely the questions.
    while (rows_.size() < questions.size())
        rows_.append(addRow(int(rows_.size())));
    while (rows_.size() > questions.size()) {
        const Row row = rows_.takeLast();
        for (QWidget* part : std::initializer_list<QWidget*>{row.question, row.bar, row.figures, row.commonWrong})
            delete part;
    }
    for (qsizetype i = 0; i < questions.size(); ++i) {
        const questionanalysis::QuestionFigures& figures = questions[i];
        setFittedText(rows_[i].question, QStringLiteral("%1. %2").arg(i + 1).arg(figures.question));
        rows_[i].bar->setShare(figures.wrong, figures.asked);
        rows_[i].figures->setText(questionanalysis::figuresText(figures, locale));
        setFittedText(rows_[i].commonWrong, questionanalysis::commonWrongAnswerText(figures));
    }
    noAnswers_->setVisible(questions.isEmpty());
    setFixedHeight(std::max(1, int(questions.size())) * kRowHeight);
    update();
}

void WrongAnswerChart::paintEvent(QPaintEvent*)
{
    // Every other row shaded, so that a question's bar is read with its text.
    QPainter painter(this);
    for (int top = kRowHeight; top < height(); top += 2 * kRowHeight)
        painter.fillRect(QRect(0, top, width(), kRowHeight), kEvenRow);
}
