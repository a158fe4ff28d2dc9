/*
 * Refits a field's font at each change of its text and each resize, through a filter object that
 * KeepTextWhole attaches and the field owns.
 */
#include "widgets/whole_text_field.h"

#include <QEvent>
#include <QLineEdit>

#include "widgets/fitting_font.h"

namespace {

class TWholeTextFitter : public QObject {
  public:
    explicit TWholeTextFitter(QLineEdit& field)
        : QObject(&field), field_(field), own_(field.font()) {
        connect(&field_, &QLineEdit::textChanged, this, &TWholeTextFitter::Fit);
        field_.installEventFilter(this);
        Fit();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &field_ && event->type() == QEvent::Resize) {
            Fit();
        }
        return false;
    }

  private:
    void Fit() {
        // The field's line is narrower than the field.
        const QString text = ShownPart(field_.text(), own_, field_.width());
        // The search starts from own_, not from the font now set, so a shortened text can return
        // to the original font instead of staying small.
        const QFont fitting =
            FittingFont(own_, [&](const QFont& font) { return FitsInField(field_, font, text); });
        // An equal font is not set again, so a fit that changes nothing leaves the field
        // untouched.
        if (fitting != field_.font()) {
            field_.setFont(fitting);
        }
    }

    QLineEdit& field_;
    const QFont own_;  // the field's font, in which every text that fits is drawn
};

}  // namespace

void KeepTextWhole(QLineEdit& field) {
    new TWholeTextFitter(field);
}
