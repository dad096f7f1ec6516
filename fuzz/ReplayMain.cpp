// Runs saved inputs (a target's seed corpus and the inputs that once made it
// fail) through the fuzz targets' entry points, without a fuzzer:
//   fuzz_replay TARGET FILE_OR_FOLDER...
// A missing folder counts as empty; a failing input aborts like the fuzzer would.

#include "FuzzTarget.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <map>
#include <string>

namespace {

std::map<std::string, fuzz::Entry>& targets()
{
    static std::map<std::string, fuzz::Entry> known;
    return known;
}

QStringList inputsIn(const QString& path)
{
    if (QFileInfo(path).isFile())
        return {path};
    QStringList files;
    QDirIterator found(path, QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext())
        files.append(found.next());
    files.sort();
    return files;
}

} // namespace

bool fuzz::registerTarget(const char* name, Entry entry)
{
    targets()[name] = entry;
    return true;
}

int main(int argc, char* argv[])
{
    if (argc < 2 || !targets().contains(argv[1])) {
        std::fprintf(stderr, "usage: fuzz_replay TARGET FILE_OR_FOLDER...\ntargets:");
        for (const auto& [name, entry] : targets())
            std::fprintf(stderr, " %s", name.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    const fuzz::Entry entry = targets()[argv[1]];
    int replayed = 0;
    for (int i = 2; i < argc; ++i) {
        for (const QString& input : inputsIn(QString::fromLocal8Bit(argv[i]))) {
            QFile file(input);
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(input));
                return 1;
            }
            entry(file.readAll());
            ++replayed;
        }
    }
    std::printf("%s: %d inputs replayed\n", argv[1], replayed);
    return replayed > 0 ? 0 : 1;
}
