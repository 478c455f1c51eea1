/*
 * Holds the numeric codes that tell model items apart and the bit layout of their visibility and
 * modifier flags. The item codes are written to files, so a changed number would make existing
 * files name another kind; new kinds need unused values.
 */
#pragma once

// Type code of every model item, written as "Type" in the files.
enum ElementTypeCode : int
{
    TypeCodeNone = 0,
    TypeUseCaseDiagram = 1,
    TypeClassDiagram = 2,
    TypeObjectDiagram = 3,
    TypeStatechartDiagram = 4,
    TypeActivityDiagram = 5,
    TypeSequenceDiagram = 6,
    TypeCollaboratoryDiagram = 7,
    TypeComponentDiagram = 8,
    TypeDeploymentDiagram = 9,
    TypeModel = 21,
    TypeActor = 31,
    TypeUseCase = 32,
    TypeClass = 33,
    TypeInterface = 34,
    TypeObject = 35,
    TypeState = 36,
    TypeActivity = 37,
    TypeDecision = 38,
    TypeSwimlane = 39,
    TypeComponent = 40,
    TypeNode = 41,
    TypeDevice = 42,
    TypeNote = 43,
    TypePackage = 44,
    TypeStart = 45,
    TypeEnd = 46,
    TypeSynchronization = 47,
    TypeAssociationRelation = 101,
    TypeAggregationRelation = 102,
    TypeCompositionRelation = 103,
    TypeDependencyRelation = 104,
    TypeGeneralizationRelation = 105,
    TypeRealizeRelation = 106,
    TypeRelationshipOfNode = 201,
    TypeRelationshipOfUseCaseWithActor = 202,
    TypeRelationshipOfNoteWithTheObject = 203,
    TypeMessage = 301,
    TypeTransition = 302,
};

// The nine diagram kinds share the first codes of ElementTypeCode.
enum DiagramTypeCode : int
{
    // Each value repeats the one in ElementTypeCode for the same kind, such as 6 for the sequence
    // diagram, so a change must be made in both enums.
    UseCaseDiagramCode = 1,
    ClassDiagramCode = 2,
    ObjectDiagramCode = 3,
    StatechartDiagramCode = 4,
    ActivityDiagramCode = 5,
    SequenceDiagramCode = 6,
    CollaboratoryDiagramCode = 7,
    ComponentDiagramCode = 8,
    DeploymentDiagramCode = 9,
};

// The flag word of classes, interfaces, attributes, operations and objects.
enum VisualFlags : unsigned
{
    VisibilityNone = 0x0,
    VisibilityPrivate = 0x1,
    VisibilityProtected = 0x2,
    // Both low bits set, so visibility is a two-bit number and not separate flags: testing for
    // VisibilityPrivate with a plain & would also match public.
    VisibilityPublic = 0x3,
    // Mask first, then compare: 0x17 & 0x3 gives 0x3, public, while the remaining 0x14 is static
    // and abstract.
    VisibilityMask = 0x3,
    FlagStatic = 0x4,
    FlagVirtual = 0x8,
    FlagAbstract = 0x10,
    FlagFinal = 0x20,
};
