#include "core/network/RemoteBatch.h"
#include "gui/shell/StartUp.h"
#include "platform/Memory.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    platform::returnLargeBlocksAtOnce();
    QApplication application(argc, argv);
    const int exitCode = runLumora(application);
    remote::endAtOnceWhileThreadsRun(exitCode);
    return exitCode;
}
