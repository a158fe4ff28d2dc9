#pragma once

#include <QFont>
#include <QString>

class QWidget;

// The window's fonts are Arial in pixel sizes, so that the layout does not depend on the
// screen's dots per inch. Arial itself is rarely installed; Liberation Sans has its metrics.
inline constexpr const char* WindowFontFamily = "Arial";
inline constexpr const char* ArialMetricFamily = "Liberation Sans";

// Makes "Arial" resolve to the Arial-metric face whatever fontconfig would pick instead.
void UseArialMetricFace();

QFont FormFont();     // 13 px regular: the window's own font
QFont LargeFont();    // 19 px regular: labels and the wide buttons
QFont DisplayFont();  // 32 px bold: the grid and the number fields

// The window description names a control's font by the dynamic property "fontRole"
// ("large" or "display"); the description format stores only point sizes.
inline constexpr const char* FontRoleProperty = "fontRole";
QFont FontForRole(const QString& role);
void ApplyFontRoles(QWidget& root);
