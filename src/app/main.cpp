#include "gui/shell/StartUp.h"
#include "platform/Memory.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    platform::returnLargeBlocksAtOnce();
    QApplication application(argc, argv);
    return runLumora(application);
}
