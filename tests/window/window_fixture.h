#pragma once

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QString>

#include "app/U_io.h"
#include "ga/random.h"
#include "widgets/string_grid.h"

// Qt's strings in test messages as readable text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// A fresh main window per test, shown and active, with its random source at the start state.
class WindowTest : public testing::Test {
  protected:
    WindowTest();
    ~WindowTest() override;

    template <class T = QWidget>
    T* Control(const QString& name) const {
        T* control =
            name == form->objectName() ? qobject_cast<T*>(form.get()) : form->findChild<T*>(name);
        EXPECT_NE(control, nullptr) << "no control " << name.toStdString();
        return control;
    }
    QLineEdit* Edit(const QString& name) const { return Control<QLineEdit>(name); }
    QPushButton* Button(const QString& name) const { return Control<QPushButton>(name); }
    TStringGrid* Grid() const { return Control<TStringGrid>(QStringLiteral("SG")); }

    // Which items the pictures show packed: '1' plain only, '0' crossed-out only, '?' both
    // or neither, item 1 first.
    std::string PicturesShown() const;

    TRandomSource random;  // the window's, as main gives it one
    std::unique_ptr<TForm1> form;
};

// What a failure box showed, if one opened while an action ran; it is closed with OK, after
// look (when given) has seen it open.
struct TFailureBoxSeen {
    bool Shown = false;
    QString Caption;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    int Buttons = 0;
    bool OkButton = false;
};
TFailureBoxSeen FailureBoxDuring(const std::function<void()>& action,
                                 const std::function<void(QMessageBox*)>& look = {});
