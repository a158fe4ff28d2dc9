#pragma once

#include <QObject>
#include <QString>

class QWidget;

// Our own accessible interfaces, where Qt's would tell a screen reader too little: the string
// grid (TAccessibleTable), the paint box as a chart, and a window that holds a TAnnouncer.
// Call before the first of them is made; calling again changes nothing.
void InstallAccessibleInterfaces();

// A status object of a window that only assistive technology meets: a notification that is
// shown anew with each Announce, so that a screen reader reads each text once. Nothing of it
// is on screen and it takes no focus. The window must be its parent.
class TAnnouncer : public QObject {
    Q_OBJECT

  public:
    explicit TAnnouncer(QWidget& window);

    // The last text announced; empty before the first.
    const QString& Text() const { return text_; }
    void Announce(const QString& text);

  signals:
    // Each text as it is handed to assistive technology.
    void Announced(const QString& text);

  private:
    QString text_;
};
