#pragma once

class ZyDiagram;
class ZyRoot;

// What the model tree hears of objects made on a diagram: a new element, a
// new relation or message, a new package, each with the diagram it was
// drawn on.
class ITreeNotifications
{
public:
    virtual ~ITreeNotifications() = default;

    virtual void TreeElementAdded(ZyDiagram* diagram, ZyRoot* element) = 0;
    virtual void TreeRelationAdded(ZyDiagram* diagram, ZyRoot* relation) = 0;
    virtual void TreePackageAdded(ZyDiagram* diagram, ZyRoot* package) = 0;
};
