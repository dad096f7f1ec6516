#pragma once

#include "core/authoring/CourseChecker.h"

#include <QString>
#include <QTextStream>

class CourseFolder;

// Every check below, in the order lumora-check prints them.
void checkCourse(CourseFolder& course);

// Checks `folder` and prints every problem to `out`: the exit code 0 when
// there is none, 1 when there is any, 2 when the folder cannot be checked
// (said to `err`, naming `program`).
int checkDataFolder(const QString& program, const QString& folder, QTextStream& out, QTextStream& err);

// The checks of a course's data folder, one family of files each. Every
// check reads its files with the program's own readers and reports what a
// student would meet: a file the program refuses, or one it takes but shows
// wrong (an empty answer, a missing picture, a link that leads nowhere).
void checkTests(CourseFolder& course);    // catalogue and question banks
void checkReading(CourseFolder& course);  // contents, course pages, help and about pages
void checkMedia(CourseFolder& course);    // skins, sounds, the menu picture
void checkSettings(CourseFolder& course); // user base, answer time, error display, network map

// A picture file the program can show; false for a missing or unreadable one.
bool isReadablePicture(const QString& path);

// The checks of the tests for an authoring save: the catalogue and its banks
// as they are about to be written.
class TestFileChecker final : public CourseChecker {
public:
    QList<CourseProblem> checkTests(
        const QString& dataFolder, const QMap<QString, QByteArray>& replaced) const override;
};
