/*
 * Defaults the destructor out of line, in this one translation unit.
 */
#include "ZyToolNotifier.h"

ZyToolNotifier::~ZyToolNotifier() = default;
