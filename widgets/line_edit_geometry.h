#pragma once

#include <QRect>

class QLineEdit;

// The box inside a line edit's frame, as its style lays it out: the text's line lies in it,
// two pixels in from either side (LineEditTextMargin).
QRect LineEditContents(const QLineEdit& field);
inline constexpr int LineEditTextMargin = 2;
