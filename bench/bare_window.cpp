// The least that any Qt program with a window of the board's size must cost.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(832, 620);
    window.show();
    return QApplication::exec();
}
