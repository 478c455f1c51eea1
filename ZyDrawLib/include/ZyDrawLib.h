#pragma once

// Everything the drawing library offers.
#include "ZyBrush.h"
#include "ZyDrawContext.h"
#include "ZyDrawPoint.h"
#include "ZyDrawRect.h"
#include "ZyDrawSize.h"
#include "ZyPainterDrawContext.h"
#include "ZyPen.h"
#include "ZyRecordingDrawContext.h"
#include "ZySmoothPen.h"
#include "ZyTools.h"
