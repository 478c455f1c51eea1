/*
 * Looks up the folder of a type code in one fixed table, whose row order is also the order of the
 * folders. Of finds the row, and Rank and Text work on what it returned. A new kind therefore
 * needs a row at its right place, elements before relations.
 */
#include "ModelTreeFolders.h"

#include <QCoreApplication>

#include "ElementTypeCode.h"
#include "ZyLanguageExports.h"

namespace {

// In the order of ModelTreeFolders::Rank.
constexpr ModelTreeFolders::Folder kFolders[] = {
    {TypeActivity, "Activity", 22},
    {TypeActor, "Actor", 16},
    {TypeClass, "Class", 18},
    {TypeComponent, "Component", 25},
    {TypeDecision, "Decision", 23},
    {TypeDevice, "Device", 27},
    {TypeInterface, "Interface", 19},
    {TypeNode, "Node", 26},
    {TypeNote, "Note", 28},
    {TypeObject, "Object", 20},
    {TypeState, "State", 21},
    {TypeSwimlane, "Swimlane", 24},
    {TypeUseCase, "UseCase", 17},
    {TypeStart, "Start", 40},
    {TypeEnd, "End", 41},
    {TypeSynchronization, "Synchronization", 42},
    {TypeAggregationRelation, "AggregationRelation", 31},
    {TypeAssociationRelation, "AssociationRelation", 30},
    {TypeCompositionRelation, "CompositionRelation", 32},
    {TypeDependencyRelation, "DependencyRelation", 33},
    {TypeGeneralizationRelation, "GeneralizationRelation", 29},
    {TypeRealizeRelation, "RealizeRelation", 34},
    {TypeRelationshipOfNode, "NodeAssociation", 39},
    {TypeRelationshipOfNoteWithTheObject, "AnchorNoteToItem", 37},
    {TypeRelationshipOfUseCaseWithActor, "ActorWithUseCaseAssociation", 38},
    {TypeMessage, "Message", 36},
    {TypeTransition, "Transition", 35},
};

} // namespace

const ModelTreeFolders::Folder* ModelTreeFolders::Of(int typeCode)
{
    for (const Folder& folder : kFolders)
        if (folder.code == typeCode)
            return &folder;
    return nullptr;
}

// The distance from the table's start, so the argument must be a row returned by Of and not a
// copy. TypeClass gives 2, and the first relation row gives 16.
int ModelTreeFolders::Rank(const Folder& folder)
{
    return static_cast<int>(&folder - kFolders);
}

bool ModelTreeFolders::IsElementCode(int typeCode)
{
    return typeCode >= TypeActor && typeCode <= TypeSynchronization && typeCode != TypePackage;
}

// The table lookup rejects the gaps between the relation codes: 150 is above the lower bound but
// has no row.
bool ModelTreeFolders::IsRelationCode(int typeCode)
{
    return Of(typeCode) && typeCode >= TypeAssociationRelation;
}

// The table's text is the translation key, and is itself returned when no translation is found.
QString ModelTreeFolders::Text(const Folder& folder)
{
    return QCoreApplication::translate(ZY_LANGUAGE_INTERFACE_CONTEXT, folder.text);
}
