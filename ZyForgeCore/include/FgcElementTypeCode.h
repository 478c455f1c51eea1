#pragma once

// The Type of an element node: a kind of model item, or, under a loop, the
// collection that the loop walks.
enum FgcElementTypeCode : int
{
    FgcElementModel = 101,
    FgcElementPackage = 102,
    FgcElementNote = 103,
    FgcElementActor = 104,
    FgcElementUseCase = 105,
    FgcElementClass = 107,
    FgcElementInterface = 108,
    FgcElementObject = 109,
    FgcElementValidStates = 110,
    FgcElementTransitionTarget = 111,
    FgcElementActivity = 112,
    FgcElementDecision = 113,
    FgcElementSynchronization = 114,
    FgcElementSwimlane = 115,
    FgcElementComponent = 116,
    FgcElementDeploymentNode = 117,
    FgcElementDevice = 118,
    // Diagrams: 200 plus the diagram's type code (1 to 9).
    FgcElementDiagramBase = 200,
    FgcElementUseCaseDiagram = 201,
    FgcElementClassDiagram = 202,
    FgcElementObjectDiagram = 203,
    FgcElementStatechartDiagram = 204,
    FgcElementActivityDiagram = 205,
    FgcElementSequenceDiagram = 206,
    FgcElementCollaborationDiagram = 207,
    FgcElementComponentDiagram = 208,
    FgcElementDeploymentDiagram = 209,
    FgcElementGeneralizations = 305,
    FgcElementRealizations = 306,
    FgcElementStateTransitions = 312,
    FgcElementAllTransitions = 313,
    FgcElementOutgoingRelations = 314,
    FgcElementRelationDestination = 315,
    // The classes and interfaces of the model that the member types of a
    // class or interface name (and those of the operations of the interfaces
    // it realizes), other than itself and its bases, each once: what
    // generated C++ must declare or include before it uses them.
    FgcElementNamedClassifiers = 316,
    // The classes and interfaces a class realizes, each followed by the
    // interfaces it generalizes, directly or further up, each once: what the
    // class owes stubs for.
    FgcElementRealizedClassifiers = 317,
    // The state machine of a package's statechart (see ZyFgcStateMachine):
    // under a state, its entry, do and exit actions, in order; under a
    // package, the actions of the states its machine can be in, each name
    // once; under a package, the state its machine starts in. An action is
    // no model object: the children of its node are leaves and case nodes,
    // bound to the state with the action beside it.
    FgcElementStateActions = 318,
    FgcElementMachineActions = 319,
    FgcElementInitialState = 320,
};
