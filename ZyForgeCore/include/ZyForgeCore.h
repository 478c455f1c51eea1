#pragma once

// Everything the code-generation library exports.
#include "FgcElementTypeCode.h"
#include "FgcNodeTypeCode.h"
#include "ZyFgcAttributeNode.h"
#include "ZyFgcCaseNode.h"
#include "ZyFgcCustomNode.h"
#include "ZyFgcElementNode.h"
#include "ZyFgcFactory.h"
#include "ZyFgcFileNode.h"
#include "ZyFgcLeafNode.h"
#include "ZyFgcMethodNode.h"
#include "ZyFgcNode.h"
#include "ZyFgcParameterNode.h"
#include "ZyFgcReadState.h"
#include "ZyFgcRequestNodeInfo.h"
#include "ZyFgcRotativeNode.h"
#include "ZyFgcTree.h"
