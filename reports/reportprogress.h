#pragma once

// The progress callback lives in core so that core's long runs share it with the reports.
#include "core/progressstep.h"
