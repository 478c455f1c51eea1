/*
 * Defines the defaulted destructor outside the class body, and nothing else.
 */
#include "ZyInteractiveObjectFinder.h"

ZyInteractiveObjectFinder::~ZyInteractiveObjectFinder() = default;
