// The yardstick for bench/startup-time.sh: the least a Qt program does to map
// a window with the identification window's title and one label.

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Идентификация пользователя ."));
    label.setWindowTitle(label.text());
    label.show();
    return application.exec();
}
