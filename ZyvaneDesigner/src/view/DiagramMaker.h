#pragma once

class IModelTree;
class ZyDiagram;
class ZyFactory;
class ZyPackage;

// Makes the diagram of a new diagram window: a new diagram of the window's
// kind in the selected package, under the first free temporary name of its
// kind ("ClassDiagram_3" when "ClassDiagram_2" is taken), announced to the
// model tree.
class DiagramMaker
{
public:
    // The new diagram, held by package; null, with nothing made, for a
    // diagram type outside 1 to 9, no package, or a package that refuses
    // the diagram for another reason than its name. tree may be null.
    static ZyDiagram* CreateNewDiagram(int diagramType, ZyPackage* package, ZyFactory& factory, IModelTree* tree);

    // A new diagram of diagramType under its kind's next temporary name, on
    // no package; null for a type outside 1 to 9.
    static ZyDiagram* ProduceDiagram(int diagramType, ZyFactory& factory);
};
