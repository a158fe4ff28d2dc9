#pragma once

#include <functional>

#include <QString>

class QWidget;

// Runs an event handler. A failure that leaves it ends only the handler: it is shown in the
// failure box and the program goes on with the next event. A refused text of more than
// RefusedTextNamedWhole characters is named there by that many of its first ones and "…". After a
// refused text's box, the field or cell it came from has the focus with its text selected, where
// the window's TTextOrigins (a child of `window`) knows it.
inline constexpr qsizetype RefusedTextNamedWhole = 80;
void RunGuarded(QWidget* window, const std::function<void()>& handler);

// The modal failure box: the message and a full stop, the application's title as caption,
// the stop icon and one OK button. The message shows as plain text, every character of it.
void ShowFailure(QWidget* window, const QString& message);

inline constexpr const char* FailureBoxName = "FailureBox";
