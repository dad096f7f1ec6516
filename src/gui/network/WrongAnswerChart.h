#pragma once

#include "core/network/QuestionAnalysis.h"

#include <QList>
#include <QLocale>
#include <QWidget>

class QLabel;

// A bar as long as a question's share of wrong answers, over a track that
// stands for the whole class.
class ShareBar : public QWidget {
    Q_OBJECT
public:
    explicit ShareBar(QWidget* parent);

    void setShare(int wrong, int asked);
    double share() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int wrong_ = 0;
    int asked_ = 0;
};

// The class's questions as horizontal bars, in the order given: per question
// its text on up to two lines, its bar with the figures beside it, and the
// wrong answer chosen most often. Texts too long for their place are cut
// short and shown whole in their tooltips.
class WrongAnswerChart : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 86;

    WrongAnswerChart(int width, QWidget* parent);

    void showQuestions(const QList<questionanalysis::QuestionFigures>& questions, const QLocale& locale);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Row {
        QLabel* question;
        ShareBar* bar;
        QLabel* figures;
        QLabel* commonWrong;
    };

    Row addRow(int index);

    QList<Row> rows_;
    QLabel* noAnswers_;
};
