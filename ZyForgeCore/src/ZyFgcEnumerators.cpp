/*
 * Decides whether an earlier enumeration already uses an enumerator's written name. TakenBefore
 * gathers the packages that share one scope, then scans their classes until it meets the
 * enumeration itself. The order of that scan defines "earlier", so CollectGlobal must keep listing
 * a package before its children.
 */
#include "ZyFgcEnumerators.h"

#include <string>
#include <vector>

#include "ZyAttribute.h"
#include "ZyClass.h"
#include "ZyFgcIdentifierRules.h"
#include "ZyPackage.h"
#include "ZyvaneModel.h"

namespace ZyFgcEnumerators {

namespace {

// The packages below `package`, itself first, that are no namespace.
void CollectGlobal(ZyPackage* package, std::vector<ZyPackage*>& scope)
{
    if (!package->GetUseNamespace())
        scope.push_back(package);
    // Children of a namespace package are visited too, so a package below it that is no namespace
    // still joins the list.
    for (ZyPackage* child : package->GetChildrenPackageList())
        CollectGlobal(child, scope);
}

std::string Written(const ZyAttribute& enumerator, const ZyFgcIdentifierRules* rules)
{
    return rules ? rules->Identifier(enumerator.GetCodeName(), ZyFgcIdentifierRules::Place::Field)
                 : enumerator.GetCodeName();
}

} // namespace

bool TakenBefore(const ZyClass& enumeration, const ZyAttribute& enumerator, const ZyFgcIdentifierRules* rules)
{
    ZyPackage* package = enumeration.GetParentPkg();
    if (!package)
        return false;
    std::vector<ZyPackage*> scope;
    ZyvaneModel* model = package->GetTopPackage()->GetModel();
    if (package->GetUseNamespace() || !model)
        scope.push_back(package);
    else
        for (ZyPackage* top : model->GetPackageList())
            CollectGlobal(top, scope);
    // Written names are compared, so different model names that the rules turn into one still
    // clash.
    const std::string name = Written(enumerator, rules);
    for (const ZyPackage* each : scope)
        for (const ZyClass* other : each->m_listClass)
        {
            // Stopping here means that only the later of two clashing enumerations gets true.
            if (other == &enumeration)
                return false;
            if (other->GetStereoType() != "enum")
                continue;
            for (const ZyAttribute* taken : other->m_vecAttributes)
                if (Written(*taken, rules) == name)
                    return true;
        }
    return false;
}

} // namespace ZyFgcEnumerators
