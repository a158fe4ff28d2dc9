/*
 * Brings up an active main window for a test, reads its item pictures back as a string, and
 * answers a failure box that opens inside an action. A modal box runs its own event loop and holds
 * the action until closed, so a timer started beforehand finds the box and closes it. What it saw
 * is returned once the action ends.
 */
#include "window_fixture.h"

#include <QAbstractButton>
#include <QTest>
#include <QTimer>

#include "ga/random.h"
#include "widgets/guarded_handler.h"

WindowTest::WindowTest() {
    form = std::make_unique<TForm1>(random);
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
}

WindowTest::~WindowTest() {
    form.reset();
}

std::string WindowTest::PicturesShown() const {
    std::string shown;
    for (int item = 1; item <= 10; ++item) {
        // Item 3 pairs Image3 with Image13: only Image3 unhidden gives '1', only Image13 gives
        // '0'.
        const bool plain = !Control<QLabel>(QStringLiteral("Image%1").arg(item))->isHidden();
        const bool crossed = !Control<QLabel>(QStringLiteral("Image%1").arg(item + 10))->isHidden();
        shown += plain == crossed ? '?' : plain ? '1' : '0';
    }
    return shown;
}

TFailureBoxSeen FailureBoxDuring(const std::function<void()>& action,
                                 const std::function<void(QMessageBox*)>& look) {
    TFailureBoxSeen seen;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || box->objectName() != QLatin1String(FailureBoxName)) {
            return;
        }
        // Stopped before look runs, so an event loop inside look cannot enter this handler again.
        watch.stop();
        seen.Shown = true;
        seen.Caption = box->windowTitle();
        seen.Text = box->text();
        seen.Icon = box->icon();
        seen.Buttons = static_cast<int>(box->buttons().size());
        if (look) {
            look(box);
        }
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        seen.OkButton = ok != nullptr;
        if (ok != nullptr) {
            ok->click();
        } else {
            // The box must close even without an OK button, or action would stay blocked in it.
            box->reject();
        }
    });
    watch.start();
    action();
    return seen;
}
