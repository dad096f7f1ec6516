// The contents file, the tree the contents window builds and the page each node opens.

#include "../FuzzTarget.h"

#include "core/reader/ContentsFile.h"

LUMORA_FUZZ_TARGET(contents)
{
    ContentsFile contents;
    if (!contents.load(fuzz::writeScratchFile(QStringLiteral("soderjanie.txt"), input)))
        return;
    const ContentsTree tree = ContentsTree::build(contents);
    fuzz::require(tree.sections.size() <= ContentsFile::kSections, "the tree holds at most 25 sections");
    (void)contents.pageFor(tree.root);
    for (const ContentsTree::Section& section : tree.sections) {
        fuzz::require(section.entries.size() <= ContentsFile::kEntries, "a section holds at most 35 entries");
        (void)contents.pageFor(section.title);
        for (const QString& entry : section.entries)
            (void)contents.pageFor(entry);
    }
}
