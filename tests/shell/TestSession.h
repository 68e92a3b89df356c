#pragma once

// The window-test session lives in tests/support.
#include "../support/TestSession.h"
