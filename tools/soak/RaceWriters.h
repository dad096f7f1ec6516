#pragma once

#include <QString>

#include <chrono>

// The writers that share one user base in a race, each running until its
// time is up and reporting every change on standard output.

// A student's program storing marks and bookmarks in his own record; when the
// administration removed him meanwhile, he registers again.
void runStudent(const QString& programFolder, const QString& surname, unsigned seed, std::chrono::seconds duration);

// The administration on the same computer, editing, deleting and registering
// records other than the students', now and then clearing every user.
void runAdministration(const QString& programFolder, unsigned seed, std::chrono::seconds duration);

// The same administration from the teacher's computer: the student
// computer's folder is read and changed over the network, off the caller's
// thread, as the teacher's window does it. Needs a running QCoreApplication.
void runRemoteAdministration(const QString& mountedFolder, unsigned seed, std::chrono::seconds duration);

// Names that tell the checker whose record is whose.
QString studentFirstName();
QString staffFirstName();
