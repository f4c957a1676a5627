#pragma once

#include "Scenes/Common/Widget.h"
