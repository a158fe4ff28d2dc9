// The yardstick for the program's start-up: the least a Qt Widgets program does to show a
// window, built with the same compiler, flags and libraries. With --text the window also
// shows one line of text, so that the toolkit loads its fonts as any window with text must.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("minimal"));
    window.resize(700, 600);
    if (argc > 1 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--text")) {
        new QLabel(QStringLiteral("Gewicht:"), &window);
    }
    window.show();
    return QApplication::exec();
}
