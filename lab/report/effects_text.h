#pragma once

#include <QString>

#include <vector>

#include "lab/report/effects.h"
#include "lab/report/html_text.h"

// The answer at the top of the page, made from the data: which setting found the optimum most
// often and at what work, what each varied parameter changes, and how blind guessing and
// trying every selection compare. HTML paragraphs.
QString AnswerHtml(const TStudy& study, const std::vector<TEffect>& effects,
                   const TNumbers& numbers, TLanguage language);

// The settings where blind guessing with as many evaluations beats the algorithm: its chance
// lies above the upper end of the setting's interval.
std::size_t SettingsGuessingBeats(const TStudy& study);
