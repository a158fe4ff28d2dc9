#pragma once

#include <functional>

#include "window_fixture.h"

// The failure boxes that showed while an action ran: how many, and what the last one showed.
struct TFailureBoxesSeen {
    int Count = 0;
    TFailureBoxSeen Last;
};

// Runs an action and closes every failure box with OK as soon as it shows. Unlike a poll it
// costs no waiting, so that a session can meet hundreds of boxes.
TFailureBoxesSeen FailureBoxesClosedDuring(const std::function<void()>& action);
