#pragma once

#include <vector>

#include "PropertySheetKind.h"

class CPropertyPageBase;
class ZyRoot;
struct PropertySheetContext;

// The pages of a properties sheet, in tab order, for the sheet's kind and,
// for a model element, its type. Empty for an element type that has no
// pages. The caller owns the pages.
std::vector<CPropertyPageBase*> MakePropertyPages(PropertySheetKind kind, ZyRoot* object,
                                                  PropertySheetContext& context);
