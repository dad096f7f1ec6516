#pragma once

#include "core/authoring/QuestionImport.h"

#include <QDialog>

class QComboBox;

// What a file brought in holds, before anything is taken: every question
// found, in the order of the file, with its line and what becomes of it
// (taken, taken but needing answers, or not taken and why), and the test
// the taken ones go into.
class ImportPreviewDialog : public QDialog {
    Q_OBJECT

public:
    ImportPreviewDialog(const QString& fileName, const ImportResult& found, const QStringList& testTitles,
        int currentTest, QWidget* parent = nullptr);

    // Index into the titles given of the test chosen.
    int chosenTest() const;

private:
    QComboBox* target_;
};
