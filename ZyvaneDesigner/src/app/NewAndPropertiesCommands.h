#pragma once

class CZyWorkspaceDoc;
class IWorkspaceHost;
class ZyPackage;
class ZyvaneModel;

// The workspace document's commands that add a package or a diagram to the
// selected package, and that open the properties sheet of the selection, of
// the current model, library or package. Nothing is added inside a linked
// library.
class NewAndPropertiesCommands
{
public:
    // A new package takes the next generated name its container does not
    // hold yet; after this many refusals the user is told and nothing is
    // added.
    static constexpr int kNewPackageAttempts = 10000;

    NewAndPropertiesCommands(CZyWorkspaceDoc& document, IWorkspaceHost& host);

    void OnNewPackage();
    void OnNewUseCaseDiagram() { NewDiagram(1); }
    void OnNewClassDiagram() { NewDiagram(2); }
    void OnNewObjectDiagram() { NewDiagram(3); }
    void OnNewStatechartDiagram() { NewDiagram(4); }
    void OnNewActivityDiagram() { NewDiagram(5); }
    void OnNewSequenceDiagram() { NewDiagram(6); }
    void OnNewCollaborationDiagram() { NewDiagram(7); }
    void OnNewComponentDiagram() { NewDiagram(8); }
    void OnNewDeploymentDiagram() { NewDiagram(9); }

    // The sheet the selected tree item stands for, as its double click opens.
    void OnObjectProperties();
    void OnModelProperties();
    void OnLibraryProperties();
    void OnPackageProperties();

    void SetNewPackageAttempts(int attempts) { m_newPackageAttempts = attempts; }

private:
    // The selected package when content may be added to it; else null, after
    // telling the user when it lies in a linked library.
    ZyPackage* EditableSelectedPackage();
    // The frame's new diagram window makes a diagram of the type in the
    // document's current package.
    void NewDiagram(int diagramType);
    // True when the container took `package`; it is then in the tree. The
    // container is `model`'s default package or a package below it.
    bool PlaceNewPackage(ZyvaneModel* model, ZyPackage* container, ZyPackage* package);

    CZyWorkspaceDoc& m_document;
    IWorkspaceHost& m_host;
    int m_newPackageAttempts = kNewPackageAttempts;
};
