#pragma once

#include "core/authoring/CourseChecker.h"
#include "core/authoring/CourseDocument.h"
#include "core/authoring/QuestionExport.h"
#include "gui/authoring/CourseChange.h"

#include <QMainWindow>
#include <QTimer>
#include <QUndoStack>

#include <functional>
#include <optional>

class QDialog;
class QLineEdit;
class QListWidget;
class QMenu;
class QMessageBox;
class QTableWidget;
class QuestionForm;
class UserBase;

// The course editor's one window: the catalogue of a data folder's tests,
// the questions of the chosen test, the form for the chosen question and the
// problems the checker finds. Every change goes through the undo stack; a
// save goes through the course's own writer and the checker's rules.
class EditorWindow : public QMainWindow {
    Q_OBJECT

public:
    // Every save and every look at the course's problems runs `checker`'s rules.
    explicit EditorWindow(const CourseChecker& checker, QWidget* parent = nullptr);
    ~EditorWindow() override;

    // Opens a course's data folder, first asking about unsaved changes;
    // false when it was not opened (the user is told why).
    bool openFolder(const QString& folder);

    // Saves every change; false when the save was refused or put off.
    bool save();

    // Checks the course as it stands: the problems panel and the marks of
    // the questions. Runs a moment after every change.
    void checkNow();

    const CourseDocument* course() const { return course_ ? &*course_ : nullptr; }
    QUndoStack& history() { return history_; }

    // How modal windows run; tests answer them instead of a user.
    std::function<int(QDialog&)> runModal;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // A problem as the panel lists it, and where it goes on a double click.
    struct Problem {
        QString text;
        CoursePlace place;
        std::optional<UnencodablePlace> character;
    };

    void buildMenus();
    QWidget* buildCataloguePane();
    QWidget* buildQuestionsPane();
    void buildProblemsPanel();

    // Applies `edit` to a copy of the course and pushes the result as one step.
    using Edit = std::function<Status(CourseDocument&)>;
    bool change(const QString& text, CoursePlace place, const Edit& edit, const QString& mergeTag = {});
    void pushState(const QString& text, CourseDocument after, CoursePlace place, const QString& mergeTag = {});
    void takeState(const CourseDocument& state, CoursePlace place);

    void showCourse(CoursePlace place);
    void fillCatalogue(int slot);
    void fillQuestions(int slot, int question);
    void showTest();
    void showChosenQuestion();
    void showPlace(CoursePlace place);
    void updateTitle();
    void showProblems(const QList<CourseUnencodable>& unencodable, const QList<CourseProblem>& errors,
        const QList<CourseProblem>& warnings);
    void goToProblem(int index);

    int currentSlot() const;
    int currentQuestion() const;
    BankDocument* currentBank();

    void editQuestion(const AuthoredQuestion& question, BankField field);
    void editTime(const QString& seconds);
    void addQuestion();
    void duplicateQuestion();
    void deleteQuestion();
    void moveQuestion(int by);
    void questionDropped(int from, int to);
    void addPicture();

    void addTest();
    void renameTest();
    void deleteTest();
    QString marksNote(const std::function<QString(const UserBase&)>& sentence) const;

    void chooseFolder();
    void fillRecentMenu();
    void importQuestions();
    void exportTest(ExportFormat format);
    void findNext();

    bool saveChangedOnDisk(const QStringList& changed);
    bool reload();
    bool mayLeaveCourse();

    int showModal(QDialog& dialog) { return runModal(dialog); }
    void tell(const QString& name, const QString& text);
    // Asks with the buttons given by text; returns the index of the one pressed, -1 for none.
    int ask(const QString& name, const QString& text, const QStringList& buttons);
    std::optional<QString> askText(const QString& name, const QString& label, const QString& value);

    std::optional<CourseDocument> course_;
    QUndoStack history_;
    const CourseChecker& checker_;
    QTimer checkTimer_;
    bool filling_ = false;
    QList<Problem> problems_;

    QTableWidget* catalogue_;
    QListWidget* questions_;
    QuestionForm* form_;
    QListWidget* problemList_;
    QLineEdit* search_;
    QMenu* recentMenu_ = nullptr;
};
