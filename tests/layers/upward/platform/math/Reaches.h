#pragma once

// A folder of the engine reaching up to the hosts.
#include "platform/host/Host.h"
#include "platform/math/Vec2.h"
