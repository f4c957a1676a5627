#pragma once

// Looking down is fine.
#include "platform/host/Host.h"
