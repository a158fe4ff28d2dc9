// Rucksackproblem: starts the application, shows the main window and runs until it closes.
#include <QApplication>

#include "app/U_io.h"
#include "ga/random.h"
#include "widgets/application.h"

int main(int argc, char** argv) {
    PrepareApplication();
    QApplication application(argc, argv);
    SetUpApplication();
    // The window's one random source, from its start state at every start of the program.
    TRandomSource random;
    TForm1 Form1(random);
    Form1.show();
    return QApplication::exec();
}
