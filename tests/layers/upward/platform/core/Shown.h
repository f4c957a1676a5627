#pragma once

// The engine reaching up to the behaviours.
#include "Scripts/Otros/Fine.h"
#include <vector>
