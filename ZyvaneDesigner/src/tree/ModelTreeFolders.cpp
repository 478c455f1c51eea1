#include "ModelTreeFolders.h"

#include <QCoreApplication>

#include "ElementTypeCode.h"
#include "ZyLanguageExports.h"

namespace {

constexpr ModelTreeFolders::Folder kFolders[] = {
    {TypeActor, "Actor", 16},
    {TypeUseCase, "UseCase", 17},
    {TypeClass, "Class", 18},
    {TypeInterface, "Interface", 19},
    {TypeObject, "Object", 20},
    {TypeState, "State", 21},
    {TypeActivity, "Activity", 22},
    {TypeDecision, "Decision", 23},
    {TypeSwimlane, "Swimlane", 24},
    {TypeComponent, "Component", 25},
    {TypeNode, "Node", 26},
    {TypeDevice, "Device", 27},
    {TypeNote, "Note", 28},
    {TypeStart, "Start", 40},
    {TypeEnd, "End", 41},
    {TypeSynchronization, "Synchronization", 42},
    {TypeAssociationRelation, "AssociationRelation", 30},
    {TypeAggregationRelation, "AggregationRelation", 31},
    {TypeCompositionRelation, "CompositionRelation", 32},
    {TypeDependencyRelation, "DependencyRelation", 33},
    {TypeGeneralizationRelation, "GeneralizationRelation", 29},
    {TypeRealizeRelation, "RealizeRelation", 34},
    {TypeRelationshipOfNode, "NodeAssociation", 39},
    {TypeRelationshipOfUseCaseWithActor, "ActorWithUseCaseAssociation", 38},
    {TypeRelationshipOfNoteWithTheObject, "AnchorNoteToItem", 37},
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

bool ModelTreeFolders::IsElementCode(int typeCode)
{
    return typeCode >= TypeActor && typeCode <= TypeSynchronization && typeCode != TypePackage;
}

bool ModelTreeFolders::IsRelationCode(int typeCode)
{
    return Of(typeCode) && typeCode >= TypeAssociationRelation;
}

QString ModelTreeFolders::Text(const Folder& folder)
{
    return QCoreApplication::translate(ZY_LANGUAGE_INTERFACE_CONTEXT, folder.text);
}
