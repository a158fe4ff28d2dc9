// Rucksackproblem: starts the application, shows the main window and runs until it closes.
#include <QApplication>

#include "app/U_io.h"
#include "widgets/application.h"

int main(int argc, char** argv) {
    PrepareApplication();
    QApplication application(argc, argv);
    SetUpApplication();
    TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
