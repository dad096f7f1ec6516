// A question bank as a test loads it: a bank that loads can be run.

#include "../FuzzTarget.h"

#include "core/testing/QuestionBank.h"

#include <algorithm>

LUMORA_FUZZ_TARGET(questionbank)
{
    const QString path = fuzz::writeScratchFile(QStringLiteral("T01_97.jpg"), input);
    (void)readBankFile(path);
    QuestionBank bank;
    const BankLoad load = loadQuestionBank(path, bank, ReseedingRandom([] { return 43200; }));
    if (!load.ok) {
        fuzz::require(bank.count() == 0, "a refused bank is empty");
        return;
    }
    fuzz::require(bank.count() >= 1 && bank.count() <= QuestionBank::kMaxQuestions, "a run has 1..150 questions");
    std::vector<int> order = bank.order;
    std::sort(order.begin(), order.end());
    for (int i = 0; i < bank.count(); ++i)
        fuzz::require(i < static_cast<int>(order.size()) && order[i] == i, "the order is a permutation");
    for (int position = 0; position < bank.count(); ++position) {
        const int right = bank.asked(position).rightAnswer;
        fuzz::require(right >= 1 && right <= 5, "every question has a right answer 1..5");
    }
}
