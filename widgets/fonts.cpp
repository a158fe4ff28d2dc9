/*
 * Builds fonts from one family name and gives them to widgets by role; the family's substitution
 * is set application-wide, separately from the fonts.
 */
#include "widgets/fonts.h"

#include <QWidget>

namespace {

QFont ArialFont(int pixelSize, bool bold) {
    QFont font(WindowFontFamily);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

}  // namespace

void UseArialMetricFace() {
    // A substitute is tried before fontconfig's own fallbacks for a missing family.
    QFont::removeSubstitutions(WindowFontFamily);
    QFont::insertSubstitution(WindowFontFamily, ArialMetricFamily);
}

QFont FormFont() {
    return ArialFont(13, false);
}
QFont LargeFont() {
    return ArialFont(19, false);
}
QFont DisplayFont() {
    return ArialFont(32, true);
}

QFont FontForRole(const QString& role) {
    if (role == QLatin1String("large")) {
        return LargeFont();
    }
    if (role == QLatin1String("display")) {
        return DisplayFont();
    }
    // An unknown or empty role gets the form font too.
    return FormFont();
}

void ApplyFontRoles(QWidget& root) {
    for (QWidget* widget : root.findChildren<QWidget*>()) {
        const QVariant role = widget->property(FontRoleProperty);
        // Widgets without the property keep their font; findChildren searches all levels below
        // root but leaves out root itself.
        if (role.isValid()) {
            widget->setFont(FontForRole(role.toString()));
        }
    }
}
