// Tarlin: registers the edit flags of the ZorFile type, once per run.
// Silent when it succeeds; an installer learns of a failure from the exit
// code and the one line on standard error.

#include "RegistryWriter.h"

#include <cstdio>

int main()
{
    const WriteStatus status = writeClassesRootValues(zorFileEditFlags());
    if (status.ok())
        return 0;
    std::fprintf(stderr, "Tarlin: %s\n", status.failure.c_str());
    return 1;
}
