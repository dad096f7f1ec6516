#pragma once

#include "core/authoring/CourseDocument.h"

#include <QString>
#include <QUndoCommand>

#include <functional>

// Where a change of the course stands: the test and its question (-1 = none).
struct CoursePlace {
    int slot = 0;
    int question = -1;
};

// One change of the course as the undo stack keeps it: the whole course
// before and after, so that every edit (a typed letter, a moved question, a
// renamed test) is undone the same way. Typing into one field of one
// question merges into a single step.
class CourseChange : public QUndoCommand {
public:
    // Puts a state of the course into the editor and shows the place.
    using Apply = std::function<void(const CourseDocument& state, CoursePlace place)>;

    CourseChange(const QString& text, CourseDocument before, CourseDocument after, CoursePlace place, QString mergeTag,
        Apply apply);

    void undo() override { apply_(before_, place_); }
    void redo() override { apply_(after_, place_); }
    int id() const override { return mergeTag_.isEmpty() ? -1 : 1; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    CourseDocument before_;
    CourseDocument after_;
    CoursePlace place_;
    QString mergeTag_; // "" = never merged
    Apply apply_;
};
