/*
 * Declares the kinds of stage as an enum with names.
 */
#pragma once

#include "engine/core/enum_names.h"

namespace zarn::config {

ZARN_ENUM(StageType, Default, Start, Boss, Event, Tutorial, Merchant, BossPrepare, EventStart);

}  // namespace zarn::config
