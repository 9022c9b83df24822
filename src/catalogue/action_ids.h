// ActionIds by name, for code that calls actions itself (tests, benchmarks, tools): each
// category's file under records/ declares its actions' ids, the name without "Veyra".
#pragma once

#include "catalogue/categories.h"
