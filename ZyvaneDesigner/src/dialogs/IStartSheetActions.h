#pragma once

#include <functional>
#include <string>
#include <vector>

#include "CodeLanguageEntry.h"

class IUiServices;
class ZyApplicationConfig;
class ZyFactory;
class ZyPackage;
class ZyWorkspace;
class ZyvaneModel;

// What the start sheet needs of the program around it: the services, the
// configuration and template list, the open workspace, and the ways a file
// is saved, opened and shown in the model tree.
class IStartSheetActions
{
public:
    virtual ~IStartSheetActions() = default;

    virtual IUiServices& Services() = 0;
    virtual ZyApplicationConfig& Config() = 0;
    virtual const std::vector<CodeLanguageEntry>& Templates() = 0;
    // The open workspace; there is always one.
    virtual ZyWorkspace& Workspace() = 0;
    virtual ZyFactory& Factory() = 0;

    // Each writes the document to its file name: 1 when written; otherwise
    // the core's failure code, after the user has been told why.
    // False, after telling the user, when the file at `path` belongs to a
    // document open here, or another running copy holds it and the user
    // does not want it replaced; else, for any other existing file, false
    // when `askReplace` does.
    virtual bool MayWriteNewFile(const std::string& path, const std::function<bool()>& askReplace) = 0;
    virtual int SaveModel(ZyvaneModel& model) = 0;
    virtual int SaveLibrary(ZyPackage& library) = 0;
    // Reads the file as a model, a workspace or a library; 0 when none of
    // them reads it (the user has been told).
    virtual int OpenFileByPath(const std::string& path) = 0;

    virtual void AddModelItem(ZyvaneModel* model) = 0;
    virtual void AddLibraryItem(ZyPackage* library) = 0;
};
