/*
 * Holds a single view vector, lookView, which starts at zero.
 */
#pragma once

#include "platform/Math.h"

struct CommonSettings {
  Vec3 lookView{0, 0, 0};
};
