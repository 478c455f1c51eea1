/*
 * Builds the tab pages of a properties sheet. MakePropertyPages chooses them by the sheet's kind
 * and passes a model element on to ElementPages, which chooses by the element's type code. The
 * order inside each braced list is the tab order. Pages are allocated with new and handed out as
 * raw pointers, and the small helpers at the top make the pages that several types share.
 */
#include "PropertyPageFactory.h"

#include <QCoreApplication>

#include "CActionOfActivityPropertyPage.h"
#include "CActionOfStatePropertyPage.h"
#include "CAttributeGridPage.h"
#include "CClassGeneralPropertyPage.h"
#include "CClassOperationGridPage.h"
#include "CConditionPrppertyPage.h"
#include "CDiagramGeneralPropertyPage.h"
#include "CInterfaceOperationGridPage.h"
#include "CLibraryGeneralPropertyPage.h"
#include "CMessagePropertyPages.h"
#include "CModelGeneralPropertyPage.h"
#include "CNodeGeneralPropertyPage.h"
#include "CNoteGeneralPropertyPage.h"
#include "CObjectGeneralPropertyPage.h"
#include "CPackageGeneralPropertyPage.h"
#include "CObjectAttributeValuePropertyPage.h"
#include "CPropertyPageBase.h"
#include "CRelationDetailPropertyPage.h"
#include "CRelationGeneralPropertyPage.h"
#include "CRelationLinkPropertyPage.h"
#include "CSynchronizationGeneralPropertyPage.h"
#include "CTemplateParaPropertyPage.h"
#include "CTheObjectGeneralPropertyPage.h"
#include "ElementTypeCode.h"
#include "ZyActivity.h"
#include "ZyClass.h"
#include "ZyDiagram.h"
#include "ZyMessage.h"
#include "ZyNode.h"
#include "ZyNote.h"
#include "ZyObject.h"
#include "ZyPackage.h"
#include "ZyRelation.h"
#include "ZyRoot.h"
#include "ZyState.h"
#include "ZyStaticObject.h"
#include "ZySynchronization.h"
#include "ZyvaneModel.h"

namespace {

// Looks the caption up under the translation context CPropertiesSettingPropertySheet, so a
// translation filed under another context is not found. QCoreApplication::translate then gives
// back the source text itself.
QString PageCaption(const char* text)
{
    return QCoreApplication::translate("CPropertiesSettingPropertySheet", text);
}

// Makes a placeholder that has a caption but receives no object. A diagram sheet falls back on it
// when its object is not a ZyDiagram, so the sheet still has one tab.
CPropertyPageBase* Later(const char* caption, PropertySheetContext& context)
{
    return new CPlaceholderPropertyPage(PageCaption(caption), context);
}

// The page is made whatever the cast gives: an object that is not a ZyStaticObject reaches it as a
// null pointer.
CPropertyPageBase* Navigation(ZyRoot* object, PropertySheetContext& context)
{
    return new CRelationLinkPropertyPage(dynamic_cast<ZyStaticObject*>(object), context);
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

// The type code decides, not the C++ class, so the two must agree. The static_casts below are
// unchecked, while a dynamic_cast turns a mismatch into a null pointer for the page. A
// TypeDecision object, for example, gets three tabs in this order: ObjectGeneral, Condition,
// Navigation.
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
        return {new CClassGeneralPropertyPage(static_cast<ZyClass*>(object), context),
                new CAttributeGridPage(static_cast<ZyClass*>(object), context),
                new CClassOperationGridPage(static_cast<ZyClass*>(object), context),
                new CTemplateParaPropertyPage(static_cast<ZyClass*>(object), context), Navigation(object, context)};
    case TypeInterface:
        return {ObjectGeneral(object, context),
                new CInterfaceOperationGridPage(dynamic_cast<ZyClassifier*>(object), context),
                Navigation(object, context)};
    case TypeObject:
        return {new CObjectGeneralPropertyPage(dynamic_cast<ZyObject*>(object), context),
                new CObjectAttributeValuePropertyPage(dynamic_cast<ZyObject*>(object), context),
                Navigation(object, context)};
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
    // Relations have no Navigation page. These five types add the detail page to the general one,
    // while the four types after them have the general page alone.
    case TypeAssociationRelation:
    case TypeAggregationRelation:
    case TypeCompositionRelation:
    case TypeRelationshipOfNode:
    case TypeRelationshipOfUseCaseWithActor:
        return {new CRelationGeneralPropertyPage(dynamic_cast<ZyRelation*>(object), context),
                new CRelationDetailPropertyPage(dynamic_cast<ZyRelation*>(object), context)};
    case TypeDependencyRelation:
    case TypeGeneralizationRelation:
    case TypeRealizeRelation:
    case TypeRelationshipOfNoteWithTheObject:
        return {new CRelationGeneralPropertyPage(dynamic_cast<ZyRelation*>(object), context)};
    case TypeMessage:
        return {new CMessageGeneralPropertyPage(dynamic_cast<ZyMessage*>(object), context),
                new CMessageDetailPropertyPage(dynamic_cast<ZyMessage*>(object), context)};
    // Treated as a relation for the general page, but with the Condition page of TypeDecision in
    // place of the relation detail page.
    case TypeTransition:
        return {new CRelationGeneralPropertyPage(dynamic_cast<ZyRelation*>(object), context),
                Condition(object, context)};
    default:
        return {};
    }
}

} // namespace

std::vector<CPropertyPageBase*> MakePropertyPages(PropertySheetKind kind, ZyRoot* object,
                                                  PropertySheetContext& context)
{
    // Tested ahead of the switch because ElementPages calls object->GetType() straight away.
    if (!object)
        return {};
    // The kind also fixes the class that object is cast to. Model, Package and Library cast
    // without a check, so the caller must pass a kind that fits the object.
    switch (kind) {
    case PropertySheetKind::Model:
        return {new CModelGeneralPropertyPage(static_cast<ZyvaneModel*>(object), context)};
    // The same two pages that ElementPages makes for TypePackage, so a page added to one list has
    // to be added to the other to keep both sheets alike.
    case PropertySheetKind::Package:
        return {new CPackageGeneralPropertyPage(static_cast<ZyPackage*>(object), context),
                Navigation(object, context)};
    case PropertySheetKind::Diagram:
        if (auto* diagram = dynamic_cast<ZyDiagram*>(object))
            return {new CDiagramGeneralPropertyPage(diagram, context)};
        return {Later("General", context)};
    // A library is a ZyPackage as well, and differs from a package sheet just in its general page.
    case PropertySheetKind::Library:
        return {new CLibraryGeneralPropertyPage(static_cast<ZyPackage*>(object), context),
                Navigation(object, context)};
    case PropertySheetKind::Element:
        return ElementPages(object, context);
    }
    // Covers a value that no case names. As the switch has no default label, a compiler can warn
    // when a new kind is not handled.
    return {};
}
