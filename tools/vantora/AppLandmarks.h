#pragma once

#include "sim/SoakLandmark.h"

#include <vector>

// The places of the shipped app that `vantora soak` counts on its way: the AR view's set placed,
// standing and turned, a size picked, the capture offer and what it offers, the listing's filter,
// the store finder's stores and a store's directions.
std::vector<Sim::SoakLandmark> AppLandmarks();
