#pragma once

// The kind code of every graph, saved as the graphic object's type
// ("metaType"). The bases keep 0; code 1 is not used.
enum GraphTypeCode : int
{
    GraphTypeNone = 0,
    // Free shapes and sequence marks.
    GraphTypeLine = 2,
    GraphTypeArc = 3,
    GraphTypeRectangle = 4,
    GraphTypeEllipse = 5,
    GraphTypeRoundedRectangle = 6,
    GraphTypePolyLine = 7,
    GraphTypePolygon = 8,
    GraphTypeText = 9,
    GraphTypeActivation = 10,
    GraphTypeDestructionMarker = 11,
    GraphTypeObjectLink = 12,
    // Node kinds, with the message and the transition among them.
    GraphTypePackage = 100,
    GraphTypeClass = 101,
    GraphTypeInterface = 102,
    GraphTypeUseCase = 103,
    GraphTypeActor = 104,
    GraphTypeNote = 105,
    GraphTypeActivity = 106,
    GraphTypeComponent = 107,
    GraphTypeDecision = 108,
    GraphTypeDevice = 109,
    GraphTypeMessage = 110,
    GraphTypeNode = 111,
    GraphTypeObject = 112,
    GraphTypeState = 113,
    GraphTypeSwimlane = 114,
    GraphTypeTransition = 115,
    GraphTypeStart = 116,
    GraphTypeEnd = 117,
    GraphTypeSynchronization = 118,
    // Relation connectors.
    GraphTypeRelation = 201,
    GraphTypeAggregationRelation = 202,
    GraphTypeAssociationRelation = 203,
    GraphTypeCompositionRelation = 204,
    GraphTypeGeneralizationRelation = 205,
    GraphTypeRealizeRelation = 206,
    GraphTypeDependencyRelation = 207,
    GraphTypeRelationshipOfNode = 208,
    GraphTypeRelationshipOfNoteWithTheObject = 209,
    GraphTypeRelationshipOfUseCaseWithActor = 210,
};
