#pragma once

#include <QString>

// The fixed names of the program's data files, as tails below a data folder
// (this computer's, or a student computer's). Several carry ".jpg" names
// although they are text files.
namespace datafiles {

inline QString userBase()
{
    return QStringLiteral("jpg\\2_17.jpg");
}
inline QString newUserCopy()
{
    return QStringLiteral("jpg\\1n_12.jpg");
}
inline QString rememberedLogin()
{
    return QStringLiteral("jpg\\sv11.jpg");
}
inline QString catalogue()
{
    return QStringLiteral("jpg\\14_15.jpg");
}
inline QString answerTime()
{
    return QStringLiteral("jpg\\14_16.jpg");
}
inline QString errorDisplay()
{
    return QStringLiteral("jpg\\sv10.jpg");
}
inline QString liveTestState()
{
    return QStringLiteral("curr_test.ini");
}
inline QString answerLog()
{
    return QStringLiteral("temp1.ini");
}
inline QString networkMap()
{
    return QStringLiteral("net.ini");
}
inline QString resultsHistory()
{
    return QStringLiteral("jpg\\7_12.jpg");
}

// A question bank named by the catalogue, and a question's picture by its name.
inline QString questionBank(const QString& bankFile)
{
    return QStringLiteral("jpg\\") + bankFile;
}
inline QString questionPicture(const QString& name)
{
    return QStringLiteral("jpg\\") + name + QStringLiteral(".jpg");
}

// The course and the documents of the help and about windows.
inline QString contents()
{
    return QStringLiteral("soderjanie.txt");
}
// The page of a course title already trimmed and checked to stay inside its folder.
inline QString coursePage(const QString& name)
{
    return QStringLiteral("htm\\") + name + QStringLiteral(".htm");
}
inline QString programHelp()
{
    return QStringLiteral("htm\\help.htm");
}
inline QString networkHelp()
{
    return QStringLiteral("htm\\Помощь для сетевой версии.htm");
}
inline QString resultsHistoryCopy()
{
    return QStringLiteral("htm\\history.txt");
}
inline QString aboutProgram()
{
    return QStringLiteral("htm\\about\\about.htm");
}
inline QString aboutMakers()
{
    return QStringLiteral("htm\\about\\1\\about.htm");
}

} // namespace datafiles
