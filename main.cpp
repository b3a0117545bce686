// Tarnel: the program starts with its splash window.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel placeholder(QStringLiteral("Tarnel"));
    placeholder.resize(320, 120);
    placeholder.show();
    return app.exec();
}
