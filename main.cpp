// Tarnel: the program starts with its splash window, which opens the main window.
#include "app/connect.h"
#include "app/frmSplash.h"
#include "platform/forms.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ConnectWindows();
    Form<frmSplash>::Get()->show();
    return app.exec();
}
