#pragma once

// The program reaching into the tests.
#include "tests/support/AppRun.h"
