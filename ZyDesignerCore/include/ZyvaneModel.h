#pragma once

#include <functional>
#include <list>
#include <string>

#include <xercesc/dom/DOM.hpp>

#include "ElementTypeCode.h"
#include "ZyDoc.h"
#include "ZyKeptElements.h"
#include "ZyRoot.h"
#include "ZySavable.h"
#include "ZyTempNamed.h"

class ZyObjectRoot;
class ZyPackage;
class ZyLoadReport;

// The model document: owns the top-level packages of one model, among them
// the package "Default" that the main program shows as the model itself.
class ZyvaneModel : public ZyRoot, public ZyDoc, public ZySavable, public ZyTempNamed<ZyvaneModel>
{
public:
    static constexpr int kTypeCode = TypeModel;
    static constexpr const char* kTempPrefix = "UMLModel";

    // A new model with the next temporary name and its "Default" package.
    ZyvaneModel();
    // Non-zero: as above. 0: the empty shell a file reader fills, with no
    // name and no package; it uses up no temporary name.
    explicit ZyvaneModel(int create);
    // A new model with its "Default" package; an empty name takes the next
    // temporary name, so that every new model has its default package.
    explicit ZyvaneModel(const std::string& name, const std::string& fileName = std::string());
    // A copy would share the packages that both copies delete.
    ZyvaneModel(const ZyvaneModel&) = delete;
    ZyvaneModel& operator=(const ZyvaneModel&) = delete;
    ~ZyvaneModel() override;

    const std::string& GetModelName() const { return GetName(); }
    // 0 for an empty or unchanged name. A new name always reaches the
    // modify callback, also when the model was already modified.
    int SetModelName(const std::string& name);
    int SetCodeName(const std::string& codeName) override;
    int SetComment(const std::string& comment) override;
    // The file name as the user gave it, used when no wide file name is set.
    const std::string& GetFileName() const { return m_strFileName; }
    int SetFileName(const std::string& fileName);
    void SetModifyFlag(bool modified) override;
    // The default package's setting; 0 (and no change) without one.
    int GetUseNamespace() const;
    int SetUseNamespace(int useNamespace);

    // Top-level packages. No two added ones share a name or a code name, and
    // the package "Default" is never cut or deleted.
    std::list<ZyPackage*>& GetPackageList() { return m_listPackage; }
    ZyPackage* GetDefaultPkg() const { return m_pDefaultPkg; }
    ZyPackage* CreatePackage(const std::string& name);
    int AddPackage(ZyPackage* package, bool rename);
    ZyPackage* SearchPackage(const std::string& name) const;
    ZyPackage* SearchPackage(ZyPackage* package) const;
    ZyPackage* SearchPackageByCodeName(const std::string& codeName) const;
    // The caller owns the package that is cut.
    ZyPackage* CutPackage(ZyPackage* package);
    ZyPackage* CutPackage(const std::string& name);
    int DelPackage(ZyPackage* package);
    int DelPackage(const std::string& name);
    // The visitor must not add or remove top-level packages.
    int TraversePkg(void (*visit)(ZyPackage*, void*), void* context);

    // Any package or element of the model by identifier.
    ZyObjectRoot* FindGuid(const ZyGuid& guid);
    // Whether the package, or one of its direct child packages, has an
    // identifier that this model already uses.
    bool FindAllGuidsOfPkgInPkg(ZyPackage* package);

    // Package library files (bodies in ZyvaneModelLibrary.cpp). UsingLibrary
    // attaches the library file at `path` as a top-level package and returns
    // a UsingLibraryResult code, with what the read left out or kept aside
    // in `report`. SaveAsLibrary writes the whole model as one
    // library file and returns the write's result; the model stays exactly
    // as it was, modify flag included.
    int UsingLibrary(const wchar_t* path, ZyPackage** out, int asLink, ZyLoadReport* report = nullptr);
    int CanTransToLibrary();
    int SaveAsLibrary(const wchar_t* path);

    // XMI is not supported: no model is imported and nothing is exported.
    static ZyvaneModel* ImportXMI(const wchar_t* path, int mode);
    int ExportXMI(const wchar_t* path, int mode);

    // The key of model, package library and template files.
    static int m_iZyEncryptKey;

    // The model file. SaveModel writes to the file name (the narrow one when
    // no wide one is set): 1, 0 without a file name or when the model cannot
    // be written as XML, ZyDocumentFile::kSaveFailedNoAuthority when the
    // folder cannot be written, ZyDocumentFile::kSaveFailedIO when writing
    // failed; on failure the old file and the modify flag stay as they were.
    // SaveModelAs saves under a new path (UTF-8 or wide) and keeps it.
    int SaveModel();
    int SaveModelAs(const std::string& path);
    int SaveModelAs(const std::wstring& path);
    // As a saved document: the model's name and its wide file name only; a
    // model known by a narrow name alone counts as never saved.
    const std::string& GetDocumentName() const override { return GetModelName(); }
    std::string GetDocumentFileName() const override { return GetFileNameUtf8(); }
    void SetDocumentFileName(const std::string& path) override { SetFileNameUtf8(path); }
    bool IsDocumentModified() const override { return GetModifyFlag(); }
    int SaveDocument() override { return SaveModel(); }
    // A new model read from a file, or null; what the read left out goes to
    // `report` when one is given.
    static ZyvaneModel* ReadModel(const std::wstring& path, ZyLoadReport* report = nullptr);
    static ZyvaneModel* ReadModel(const std::string& path, ZyLoadReport* report = nullptr);
    // As ReadModel, asking `acceptName` about the model's name as soon as the
    // start of the file gives it, before the rest is parsed; a refused name
    // ends the read with null and nothing reported. A name the start of the
    // file does not give plainly is not asked about, so the caller still
    // checks the name of the model it gets.
    static ZyvaneModel* ReadModel(const std::wstring& path, ZyLoadReport* report,
                                  const std::function<bool(const std::string& name)>& acceptName);
    // 1 while a model file or an outermost library file is being read.
    static int m_iReadLock;

    // The identifier and temporary-name counters kept in a file's root.
    static void SaveAppInfo(xercesc::DOMElement* root);
    static void ReadAppInfo(const xercesc::DOMElement* root);
    // Binds what the readers of one file queued, deletes what stays unbound.
    // With `keepUnresolvedRelations` (a library read on its own) a relation
    // whose end is not found is kept aside by its package instead, to be
    // written back with it, and a graphic object whose element (or relation)
    // is not found is kept aside by its diagram the same way; so is one on a
    // diagram of a linked library, whose file the model never writes.
    static void AdjustRelation(bool keepUnresolvedRelations = false);

    // Top-level elements of the file that this version does not know,
    // written back where they stood.
    ZyKeptElements& KeptElements() { return m_keptElements; }

private:
    int CreateModel(const std::string& name, const std::string& fileName);
    // Whether the package belongs to another owner that lists it.
    bool HeldElsewhere(ZyPackage* package) const;

    std::list<ZyPackage*> m_listPackage;
    ZyPackage* m_pDefaultPkg = nullptr;
    std::string m_strFileName;
    bool m_bDestroying = false;
    ZyKeptElements m_keptElements;
};

extern template class ZyTempNamed<ZyvaneModel>;
