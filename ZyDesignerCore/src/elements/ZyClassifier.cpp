/*
 * Owns a classifier's methods and answers questions about inheritance from its outgoing relations.
 * Generalizations and realizations are the edges of the inheritance graph; the walks over it keep
 * a set of visited classifiers, so that shared parents are handled once and circles come to an
 * end. GetAllOverrideMethod collects the overridable methods of the parents, and IsReachedFrom
 * tells whether this classifier lies above another.
 */
#include "ZyClassifier.h"

#include <algorithm>
#include <queue>

#include "ElementTypeCode.h"
#include "ZyClass.h"
#include "ZyInterface.h"
#include "ZyMethod.h"
#include "ZyPara.h"
#include "ZyRelation.h"
#include "ZyTextMetric.h"

using namespace xercesc;

namespace {

bool IsInheritance(const ZyRelation* relation)
{
    return relation->GetType() == TypeGeneralizationRelation || relation->GetType() == TypeRealizeRelation;
}

} // namespace

// The methods are not assigned: each classifier deletes its own, so shared pointers would be
// deleted twice.
ZyClassifier& ZyClassifier::operator=(const ZyClassifier& other)
{
    if (this != &other)
        ZyStaticObject::operator=(other);
    return *this;
}

ZyClassifier::~ZyClassifier()
{
    DeleteMethods();
}

void ZyClassifier::DeleteMethods()
{
    for (ZyMethod* method : m_vecMethods)
        delete method;
    m_vecMethods.clear();
}

void ZyClassifier::DuplicateMethodsInto(ZyClassifier& copy) const
{
    // Appended without a search for equals, so the copy should have no methods of its own yet.
    for (const ZyMethod* method : m_vecMethods)
        copy.m_vecMethods.push_back(method->Duplicate());
}

void ZyClassifier::Save(DOMElement* element)
{
    ZyStaticObject::Save(element);
}

void ZyClassifier::Init()
{
    ZyStaticObject::Init();
}

int ZyClassifier::HasBaseClass() const
{
    // An interface reached by generalization counts here too, since any classifier will do;
    // HasBaseInterface looks only at realizations.
    for (const ZyRelation* relation : GetSourceRelationList())
        if (relation->GetType() == TypeGeneralizationRelation && dynamic_cast<ZyClassifier*>(relation->GetDest()))
            return 1;
    return 0;
}

int ZyClassifier::HasBaseInterface() const
{
    for (const ZyRelation* relation : GetSourceRelationList())
        if (relation->GetType() == TypeRealizeRelation && dynamic_cast<ZyInterface*>(relation->GetDest()))
            return 1;
    return 0;
}

int ZyClassifier::HasBase() const
{
    return HasBaseClass() || HasBaseInterface() ? 1 : 0;
}

ZyMethod* ZyClassifier::SearchMethod(const std::string& name) const
{
    for (ZyMethod* method : m_vecMethods)
        if (method->GetName() == name)
            return method;
    return nullptr;
}

ZyMethod* ZyClassifier::SearchMethod(ZyMethod* method) const
{
    if (!method)
        return nullptr;
    // Equality is left to ZyMethod's own operator, which therefore decides what AddMethod refuses
    // as already present.
    for (ZyMethod* listed : m_vecMethods)
        if (listed == method || *listed == *method)
            return listed;
    return nullptr;
}

int ZyClassifier::AddMethod(ZyMethod* method)
{
    if (!method || SearchMethod(method))
        return 0;
    m_vecMethods.push_back(method);
    SetModifyFlag(true);
    return 1;
}

// Positions run from 1 to the method count; others give null and change nothing. The caller owns
// the method returned.
ZyMethod* ZyClassifier::CutMethod(int position)
{
    if (position < 1 || position > GetMethodCount())
        return nullptr;
    ZyMethod* method = m_vecMethods[position - 1];
    m_vecMethods.erase(m_vecMethods.begin() + (position - 1));
    SetModifyFlag(true);
    return method;
}

int ZyClassifier::DelMethod(int position)
{
    ZyMethod* method = CutMethod(position);
    if (!method)
        return 0;
    delete method;
    SetModifyFlag(true);
    return 1;
}

int ZyClassifier::GetMaxLengthOfMethod() const
{
    std::size_t widest = 0;
    for (const ZyMethod* method : m_vecMethods)
    {
        std::size_t length = ZyTextColumns(method->GetName()) + ZyTextColumns(method->GetReturnType());
        // Each parameter adds 2 columns besides its text, and one is taken back if there are
        // several. Name 3, return type 4 and two parameters of 1 + 3 columns give 7 + 6 + 6 - 1 =
        // 18, and 26 with the final 8.
        for (const ZyPara* para : method->m_vecParas)
            length += ZyTextColumns(para->GetName()) + ZyTextColumns(para->GetType()) + 2;
        if (method->m_vecParas.size() > 1)
            length -= 1;
        widest = std::max(widest, length);
    }
    return static_cast<int>(widest) + 8;
}

void ZyClassifier::GetSelfVirtualMethod(std::vector<ZyMethod*>& methods) const
{
    for (ZyMethod* method : m_vecMethods)
    {
        // The generated code makes an abstract operation virtual whether or
        // not Virtual is ticked (a static one excepted, which nothing can
        // override), and a class below must implement it to be made.
        const int flags = method->GetAttr();
        const bool abstractMember = (flags & FlagAbstract) && !(flags & FlagStatic);
        if (!(flags & FlagVirtual) && !abstractMember)
            continue;
        bool listed = false;
        for (const ZyMethod* other : methods)
            if (other->GetName() == method->GetName())
            {
                listed = true;
                break;
            }
        // The caller owns these copies. A name found earlier in the walk is not added again, so
        // the first class visited supplies the method.
        if (!listed)
            methods.push_back(method->Copy());
    }
}

const ZyClassifier* ZyClassifier::ParentThrough(const ZyRelation* relation) const
{
    if (!IsInheritance(relation))
        return nullptr;
    if (const auto* parent = dynamic_cast<const ZyInterface*>(relation->GetDest()))
        return parent;
    // An interface is a parent for any classifier, but a class counts only when this kind inherits
    // from classes.
    if (InheritsFromClasses())
        return dynamic_cast<const ZyClass*>(relation->GetDest());
    return nullptr;
}

void ZyClassifier::GetAllOverrideMethod(std::vector<ZyMethod*>& methods) const
{
    // Starting with this classifier in the set keeps its own methods out, even when a circle leads
    // back to it.
    std::set<const ZyClassifier*> visited{this};
    CollectOverrideMethods(methods, visited);
}

void ZyClassifier::CollectOverrideMethods(std::vector<ZyMethod*>& methods, std::set<const ZyClassifier*>& visited) const
{
    for (const ZyRelation* relation : GetSourceRelationList())
    {
        const ZyClassifier* parent = ParentThrough(relation);
        if (!parent || !visited.insert(parent).second)
            continue;
        parent->GetSelfVirtualMethod(methods);
        parent->CollectOverrideMethods(methods, visited);
    }
}

// Searches upward from start, level by level, until it meets this classifier. A start equal to
// this one gives true at once, a null start false. overClasses chooses which parents are followed:
// classes when true, interfaces when false.
bool ZyClassifier::IsReachedFrom(const ZyClassifier* start, bool overClasses) const
{
    if (!start)
        return false;
    std::set<const ZyClassifier*> visited{start};
    std::queue<const ZyClassifier*> queue;
    queue.push(start);
    while (!queue.empty())
    {
        const ZyClassifier* current = queue.front();
        queue.pop();
        if (current == this)
            return true;
        for (const ZyRelation* relation : current->GetSourceRelationList())
        {
            if (!IsInheritance(relation))
                continue;
            const ZyClassifier* parent = overClasses ? static_cast<const ZyClassifier*>(dynamic_cast<const ZyClass*>(relation->GetDest()))
                                                     : dynamic_cast<const ZyInterface*>(relation->GetDest());
            // Marking a parent when it is queued, not when it is taken out, keeps it from being
            // queued twice.
            if (parent && visited.insert(parent).second)
                queue.push(parent);
        }
    }
    return false;
}
