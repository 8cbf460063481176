#pragma once
// One worked example of the rummy rules' point-calculation strip: a swipe on it pages the strip.

#include "lobby/RummyRulesHandler.h"
#include "lobby/SwipeCell.h"

class PointCalculationCell : public lobby::SwipeCell<PointCalculationCell, RummyRulesHandler> {};
