#pragma once

#include "DOMTreeErrorReporter.h"
#include "StrX.h"
#include "XStr.h"
#include "ZyXml.h"
#include "ZyXmlRootScan.h"
