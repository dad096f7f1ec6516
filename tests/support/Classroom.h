#pragma once

#include "core/common/LineFile.h"
#include "core/network/NetworkMap.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <initializer_list>

// Student computers as plain folders, one program folder each, in a
// temporary directory of the test's own.
class Classroom {
public:
    // The folder as the teacher records it, with its trailing separator.
    QString folder(int n) const { return dir_.path() + QStringLiteral("/pc%1/").arg(n); }

    // Lays out computer n's program folder with an empty data folder.
    void install(int n) const { QDir().mkpath(folder(n) + QStringLiteral("data/jpg")); }

    // `tail` below computer n's data folder, with '/' separators.
    QString path(int n, const QString& tail) const { return folder(n) + QStringLiteral("data/") + tail; }

    void writeLines(int n, const QString& tail, const QStringList& lines) const
    {
        QDir().mkpath(QFileInfo(path(n, tail)).path());
        if (const Status written = linefile::write(path(n, tail), lines); !written)
            qFatal("%s", qPrintable(written.failure().describe()));
    }

    QStringList readLines(int n, const QString& tail) const
    {
        return linefile::read(path(n, tail)).value_or(QStringList());
    }

    // A map of `count` computers, all recorded except the skipped ones.
    NetworkMap map(int count, std::initializer_list<int> skipped = {}) const
    {
        NetworkMap map;
        map.computerCount = count;
        for (int n = 1; n <= count; ++n)
            map.folders[n] = std::find(skipped.begin(), skipped.end(), n) == skipped.end() ? folder(n) : QString();
        return map;
    }

private:
    QTemporaryDir dir_;
};
