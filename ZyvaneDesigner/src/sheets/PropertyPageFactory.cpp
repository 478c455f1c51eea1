#include "PropertyPageFactory.h"

#include <QCoreApplication>

#include "CActionOfActivityPropertyPage.h"
#include "CActionOfStatePropertyPage.h"
#include "CClassGeneralPropertyPage.h"
#include "CConditionPrppertyPage.h"
#include "CDiagramGeneralPropertyPage.h"
#include "CLibraryGeneralPropertyPage.h"
#include "CModelGeneralPropertyPage.h"
#include "CNodeGeneralPropertyPage.h"
#include "CNoteGeneralPropertyPage.h"
#include "CPackageGeneralPropertyPage.h"
#include "CPropertyPageBase.h"
#include "CSynchronizationGeneralPropertyPage.h"
#include "CTemplateParaPropertyPage.h"
#include "CTheObjectGeneralPropertyPage.h"
#include "ElementTypeCode.h"
#include "ZyActivity.h"
#include "ZyClass.h"
#include "ZyDiagram.h"
#include "ZyNode.h"
#include "ZyNote.h"
#include "ZyPackage.h"
#include "ZyRoot.h"
#include "ZyState.h"
#include "ZySynchronization.h"
#include "ZyvaneModel.h"

namespace {

QString PageCaption(const char* text)
{
    return QCoreApplication::translate("CPropertiesSettingPropertySheet", text);
}

CPropertyPageBase* Later(const char* caption, PropertySheetContext& context)
{
    return new CPlaceholderPropertyPage(PageCaption(caption), context);
}

CPropertyPageBase* Navigation(ZyRoot*, PropertySheetContext& context)
{
    return Later("Navigation", context);
}

// The pages of the elements that have no General page of their own.
CPropertyPageBase* ObjectGeneral(ZyRoot* object, PropertySheetContext& context)
{
    return new CTheObjectGeneralPropertyPage(dynamic_cast<ZyObjectRoot*>(object), context);
}

// The guard of a decision or a transition.
CPropertyPageBase* Condition(ZyRoot* object, PropertySheetContext& context)
{
    return new CConditionPrppertyPage(dynamic_cast<ZyObjectRoot*>(object), context);
}

std::vector<CPropertyPageBase*> ElementPages(ZyRoot* object, PropertySheetContext& context)
{
    switch (object->GetType()) {
    case TypeActor:
    case TypeUseCase:
    case TypeSwimlane:
    case TypeComponent:
    case TypeDevice:
    case TypeStart:
    case TypeEnd:
        return {ObjectGeneral(object, context), Navigation(object, context)};
    case TypeClass:
        return {new CClassGeneralPropertyPage(static_cast<ZyClass*>(object), context), Later("Attribute", context),
                Later("Method", context), new CTemplateParaPropertyPage(static_cast<ZyClass*>(object), context),
                Navigation(object, context)};
    case TypeInterface:
        return {ObjectGeneral(object, context), Later("Method", context), Navigation(object, context)};
    case TypeObject:
        return {Later("General", context), Later("Attribute Values", context), Navigation(object, context)};
    case TypeState:
        return {ObjectGeneral(object, context),
                new CActionOfStatePropertyPage(static_cast<ZyState*>(object), context),
                Navigation(object, context)};
    case TypeActivity:
        return {ObjectGeneral(object, context),
                new CActionOfActivityPropertyPage(static_cast<ZyActivity*>(object), context),
                Navigation(object, context)};
    case TypeDecision:
        return {ObjectGeneral(object, context), Condition(object, context), Navigation(object, context)};
    case TypeNode:
        return {new CNodeGeneralPropertyPage(dynamic_cast<ZyNode*>(object), context), Navigation(object, context)};
    case TypeNote:
        return {new CNoteGeneralPropertyPage(dynamic_cast<ZyNote*>(object), context), Navigation(object, context)};
    case TypePackage:
        return {new CPackageGeneralPropertyPage(static_cast<ZyPackage*>(object), context),
                Navigation(object, context)};
    case TypeSynchronization:
        return {new CSynchronizationGeneralPropertyPage(dynamic_cast<ZySynchronization*>(object), context),
                Navigation(object, context)};
    case TypeAssociationRelation:
    case TypeAggregationRelation:
    case TypeCompositionRelation:
    case TypeRelationshipOfNode:
    case TypeRelationshipOfUseCaseWithActor:
        return {Later("General", context), Later("Detail", context)};
    case TypeDependencyRelation:
    case TypeGeneralizationRelation:
    case TypeRealizeRelation:
    case TypeRelationshipOfNoteWithTheObject:
        return {Later("General", context)};
    case TypeMessage:
        return {Later("General", context), Later("Detail", context)};
    case TypeTransition:
        return {Later("General", context), Condition(object, context)};
    default:
        return {};
    }
}

} // namespace

std::vector<CPropertyPageBase*> MakePropertyPages(PropertySheetKind kind, ZyRoot* object,
                                                  PropertySheetContext& context)
{
    if (!object)
        return {};
    switch (kind) {
    case PropertySheetKind::Model:
        return {new CModelGeneralPropertyPage(static_cast<ZyvaneModel*>(object), context)};
    case PropertySheetKind::Package:
        return {new CPackageGeneralPropertyPage(static_cast<ZyPackage*>(object), context),
                Navigation(object, context)};
    case PropertySheetKind::Diagram:
        if (auto* diagram = dynamic_cast<ZyDiagram*>(object))
            return {new CDiagramGeneralPropertyPage(diagram, context)};
        return {Later("General", context)};
    case PropertySheetKind::Library:
        return {new CLibraryGeneralPropertyPage(static_cast<ZyPackage*>(object), context),
                Navigation(object, context)};
    case PropertySheetKind::Element:
        return ElementPages(object, context);
    }
    return {};
}
