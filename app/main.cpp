#include "app/Unit1.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icone.png")));
    TForm1 Form1;
    Form1.show();
    return application.exec();
}
