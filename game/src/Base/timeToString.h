// Seconds as the bubbles and dialogs show a time left: the whole seconds as
// minutes and seconds, each at least two digits, separated by ":" (75.9 ->
// "01:15", 3725 -> "62:05"); a time below 0 shows "00:00".
#pragma once

#include "utils/tezTypes.h"

tez::String timeToString(tez::Float _seconds);
