#pragma once

// A stand-in for a class or an interface as the classifier of a state: any
// node element carrying the type code of a class (or of whatever a test
// gives it).

#include <string>

#include "ElementTypeCode.h"
#include "ZyStaticObject.h"

namespace zytest {

class FakeClassifier : public ZyStaticObject
{
public:
    explicit FakeClassifier(const std::string& name = "Invoice", int typeCode = TypeClass)
    {
        m_strName = name;
        m_iType = typeCode;
    }
};

} // namespace zytest
