#pragma once

#include <list>
#include <string>

#include <xercesc/dom/DOM.hpp>

#include "ElementTypeCode.h"
#include "ZyDoc.h"
#include "ZyRoot.h"

class ZyPackage;

// The model document: owns the top-level packages of one model.
class ZyvaneModel : public ZyRoot, public ZyDoc
{
public:
    static constexpr int kTypeCode = TypeModel;

    explicit ZyvaneModel(const std::string& name = std::string());
    ZyvaneModel(const ZyvaneModel&) = delete;
    ZyvaneModel& operator=(const ZyvaneModel&) = delete;
    ~ZyvaneModel() override;

    const std::string& GetModelName() const { return GetName(); }
    int SetCodeName(const std::string& codeName) override;
    void SetModifyFlag(bool modified) override;

    std::list<ZyPackage*>& GetPackageList() { return m_listPackage; }
    ZyPackage* CreatePackage(const std::string& name);
    int AddPackage(ZyPackage* package, bool rename);
    ZyPackage* SearchPackage(const std::string& name) const;
    ZyPackage* CutPackage(ZyPackage* package);

    // The key of model, package library and template files.
    static int m_iZyEncryptKey;

    // The identifier and temporary-name counters kept in a file's root.
    static void SaveAppInfo(xercesc::DOMElement* root);
    static void ReadAppInfo(const xercesc::DOMElement* root);
    // Binds what the readers of one file queued, deletes what stays unbound.
    static void AdjustRelation();

private:
    std::list<ZyPackage*> m_listPackage;
    bool m_bDestroying = false;
};
