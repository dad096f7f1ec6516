#pragma once

#include <QString>

class CourseFolder;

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
