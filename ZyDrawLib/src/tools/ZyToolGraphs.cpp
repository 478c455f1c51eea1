/*
 * Defaults the destructor out of line, so one translation unit defines it.
 */
#include "ZyToolGraphs.h"

ZyToolGraphs::~ZyToolGraphs() = default;
