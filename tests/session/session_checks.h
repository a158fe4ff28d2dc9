#pragma once

#include <QByteArray>
#include <QImage>
#include <string>

#include "expected_window.h"
#include "ga/generation.h"

// A text with its blanks and tabs visible, for the log of actions.
std::string Quote(const std::string& text);
// All texts of the window in one line.
std::string Describe(const TWindowTexts& texts);

// One of the program's messages, naming a text that one of the fields holds.
bool IsProgramMessage(const std::string& message, const TWindowTexts& texts);

QByteArray ImageDigest(const QImage& image);

// The same parameters, best individual and population, all 200 slots.
void ExpectSameGeneration(const TGeneration& shown, const TGeneration& expected);
