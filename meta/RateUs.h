#pragma once
// Kept so callers of the old path still build; the class lives with the shop.
#include "meta/shop/RateUs.h"
