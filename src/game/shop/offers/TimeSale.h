#pragma once

#include "engine/scene/Component.h"

// The hub's button of a time sale, with the time that it has left.
class TimeSale : public Component {};
