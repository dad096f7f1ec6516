#include "gui/authoring/CourseChange.h"

CourseChange::CourseChange(
    const QString& text, CourseDocument before, CourseDocument after, CoursePlace place, QString mergeTag, Apply apply)
    : QUndoCommand(text)
    , before_(std::move(before))
    , after_(std::move(after))
    , place_(place)
    , mergeTag_(std::move(mergeTag))
    , apply_(std::move(apply))
{
}

bool CourseChange::mergeWith(const QUndoCommand* other)
{
    const auto* next = static_cast<const CourseChange*>(other);
    if (next->mergeTag_ != mergeTag_)
        return false;
    after_ = next->after_;
    return true;
}
