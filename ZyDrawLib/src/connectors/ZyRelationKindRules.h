#pragma once

#include "GraphTypeCode.h"

// Node kinds as the relation tools pair them: a class and an interface count
// as one kind.
inline int ClassifierKind(int type)
{
    return type == GraphTypeInterface ? GraphTypeClass : type;
}

inline bool IsClassifierOrObject(int type)
{
    return type == GraphTypeClass || type == GraphTypeInterface || type == GraphTypeObject;
}

// Aggregation and composition: classes and interfaces among themselves,
// objects among themselves.
inline bool IsPartOf(int sourceType, int targetType)
{
    return IsClassifierOrObject(sourceType) && ClassifierKind(sourceType) == ClassifierKind(targetType);
}
