#include "ZyModelFile.h"

#include <iostream>
#include <memory>
#include <optional>

#include <xercesc/util/XMLException.hpp>

#include "XStr.h"
#include "ZyCoreInfo.h"
#include "ZyDocumentFile.h"
#include "ZyElementIO.h"
#include "ZyEnCrypt.h"
#include "ZyErrorState.h"
#include "ZyKeptElements.h"
#include "ZyLoadReport.h"
#include "ZyLoadReportPatterns.h"
#include "ZyPackage.h"
#include "ZyPackageLibrary.h"
#include "ZyPackageXml.h"
#include "ZyReadSession.h"
#include "ZyvaneModel.h"
#include "ZyXmlRootScan.h"

using namespace xercesc;

namespace {

// A code-generation folder keeps at most 259 characters, as on the system
// the files come from.
constexpr std::size_t kMaxCodePath = 259;

unsigned short Key()
{
    return static_cast<unsigned short>(ZyvaneModel::m_iZyEncryptKey & 0xFFFF);
}

void SetIfAny(DOMElement* root, const char* name, const std::string& value)
{
    if (!value.empty())
        ZyXml::SetAttribute(root, name, value);
}

void ReadAttributes(ZyvaneModel& model, const DOMElement* root)
{
    std::string text;
    if (ZyXml::GetAttribute(root, "Name", text))
        model.ZyRoot::SetName(text);
    if (ZyXml::GetAttribute(root, "CodeName", text))
        model.SetCodeName(text);
    if (ZyXml::GetAttribute(root, "Author", text))
        model.SetAuthor(text);
    if (ZyXml::GetAttribute(root, "Version", text))
        model.SetVersion(text);
    if (ZyXml::GetAttribute(root, "Language", text))
        model.SetLanguage(text);
    if (ZyXml::GetAttribute(root, "Comment", text))
        model.ZyRoot::SetComment(text);
    if (ZyXml::GetAttribute(root, "CodePath", text))
        model.SetCodePath(ZyEnCrypt::ToWide(text).substr(0, kMaxCodePath).c_str());
}

void AddTopPackage(ZyvaneModel& model, ZyPackage* package, const std::string& tag)
{
    if (!package)
    {
        ZyLoadReport::Note(ZyLoadReport::Kind::UnreadableChild, ZyLoadReportPatterns::kElementUnreadable, {tag});
        return;
    }
    // The model may hand its default package's setting down; the file's own
    // value is the one the code generator must see again.
    const int useNamespace = package->GetUseNamespace();
    ZyPackageXml::NoteCodeName(*package);
    // A placeholder's name is made up and never written: a clash must not
    // cost the link.
    if (model.AddPackage(package, package->IsLibraryPlaceholder()))
    {
        package->SetUseNamespace(useNamespace);
        ZyPackage::EnterReadObject(package);
        return;
    }
    const std::string name = package->GetName();
    // Deleting it also drops whatever it and its contents entered in the read maps.
    delete package;
    ZyLoadReport::Record(ZyLoadReport::Kind::RefusedChild, ZyLoadReportPatterns::kNameTakenInModel, {name},
                         ZyErrorChildRefused);
}

} // namespace

ZyXml::DocumentPtr ZyModelFile::BuildDocument(ZyvaneModel& model)
{
    try
    {
        ZyXml::DocumentPtr doc = ZyXml::NewDocument(kRootName);
        DOMElement* root = doc->getDocumentElement();
        SetIfAny(root, "Name", model.GetName());
        SetIfAny(root, "CodeName", model.GetStoredCodeName());
        SetIfAny(root, "Author", model.GetAuthor());
        SetIfAny(root, "Version", model.GetVersion());
        SetIfAny(root, "Language", model.GetLanguage());
        SetIfAny(root, "Comment", model.GetComment());
        SetIfAny(root, "CodePath", ZyEnCrypt::ToUtf8(model.GetStoredCodePath()));
        ZyvaneModel::SaveAppInfo(root);
        ZyCoreInfo::Save(doc.get(), root);

        // The default package comes last: the packages before it keep their
        // own namespace setting when the file is read.
        ZyPackage* defaultPackage = model.GetDefaultPkg();
        for (ZyPackage* package : model.GetPackageList())
            if (package != defaultPackage)
                if (DOMElement* element = ZyPackageXml::SaveNested(*package, doc.get()))
                    root->appendChild(element);
        if (defaultPackage)
            if (DOMElement* element = ZyPackageXml::Save(*defaultPackage, doc.get()))
                root->appendChild(element);
        model.KeptElements().PutBack(root);
        return doc;
    }
    catch (...)
    {
        return nullptr;
    }
}

bool ZyModelFile::PlainText(ZyvaneModel& model, std::string& text)
{
    const std::string path = model.GetFileNameUtf8();
    if (path.empty() || !ZyDocumentFile::StartXml())
        return false;
    const ZyPackageLibrary::LinkWriter writer(path);
    ZyXml::DocumentPtr doc = BuildDocument(model);
    return doc && ZyXml::Serialize(doc.get(), text);
}

bool ZyModelFile::StoredPlainText(const ZyvaneModel& model, std::string& text)
{
    const std::string path = model.GetFileNameUtf8();
    std::string error;
    return !path.empty() && ZyDocumentFile::ReadBytes(path, Key(), text, kMaxFileSize, &error);
}

int ZyModelFile::Save(ZyvaneModel& model)
{
    std::string path = model.GetFileNameUtf8();
    if (path.empty())
    {
        // The narrow name stands in and stays the file name from now on.
        path = model.GetFileName();
        if (path.empty())
            return 0;
        model.SetFileNameUtf8(path);
    }
    if (!ZyDocumentFile::StartXml())
        return 0;
    const ZyPackageLibrary::LinkWriter writer(path);
    ZyXml::DocumentPtr doc = BuildDocument(model);
    if (!doc)
    {
        std::cerr << path << ": the model holds a text that cannot be written as XML\n";
        return 0;
    }
    const int result = ZyDocumentFile::Write(doc.get(), path, Key());
    // Only a file that is complete on disk makes the model unmodified.
    if (result == 1)
        model.SetModifyFlag(false);
    return result;
}

int ZyModelFile::SaveAs(ZyvaneModel& model, const std::string& path)
{
    if (path.empty())
        return 0;
    // Both names: the wide one is where the model is saved from now on.
    model.SetFileName(path);
    model.SetFileNameUtf8(path);
    return Save(model);
}

ZyvaneModel* ZyModelFile::ReadDocument(const DOMElement* root)
{
    std::unique_ptr<ZyvaneModel> model;
    try
    {
        model = std::make_unique<ZyvaneModel>(0);
        if (!root || !ZyXml::NameIs(root, kRootName))
            throw 0;
        const bool header = ZyCoreInfo::Read(root) == 1;
        ReadAttributes(*model, root);
        for (const DOMNode* child = root->getFirstChild(); child; child = child->getNextSibling())
        {
            if (child->getNodeType() != DOMNode::ELEMENT_NODE)
                continue;
            const std::string tag = ZyXml::NodeName(child);
            if (tag == ZyPackage::kElementName)
                AddTopPackage(*model, ZyPackageXml::Read(child), tag);
            else if (tag == ZyPackageLibrary::kPackageLibraryName)
                AddTopPackage(*model, ZyPackageXml::ReadPackageLibrary(child), tag);
            else if (tag == ZyPackageLibrary::kLibraryLinkName)
                AddTopPackage(*model, ZyPackageLibrary::ReadLink(child), tag);
            else if (!ZyKeptElements::IsHeaderTag(tag))
                // A newer program may write what this one does not know:
                // it goes back into the file at the next save.
                model->KeptElements().Keep(static_cast<const DOMElement*>(child), ZyLoadReport::Active());
        }
        // Raised even when the header turns out wrong: the counters only grow.
        ZyvaneModel::ReadAppInfo(root);
        if (!header)
            return nullptr;
        return model.release();
    }
    catch (const XMLException&)
    {
        ZyElementIO::ReportTranscoderError();
    }
    catch (...)
    {
    }
    return nullptr;
}

ZyvaneModel* ZyModelFile::Read(const std::string& path, ZyLoadReport* report, const NameCheck& acceptName)
{
    std::string plain;
    // Unscrambled in memory: no plain copy of the model ever reaches the disk.
    if (!ZyDocumentFile::ReadOpenedFile(path, Key(), plain, kMaxFileSize, report))
        return nullptr;
    // The parsed document of a large model takes many times its text: a model
    // the caller refuses by its name is refused before it is parsed. An empty
    // name is not the model's (the model keeps its own then), so it is not asked
    // about; nor is a name the start of the file does not give plainly.
    if (acceptName)
        if (const std::optional<std::string> name = ZyXmlRootScan::RootAttribute(plain, kRootName, "Name");
            name && !name->empty() && !acceptName(*name))
            return nullptr;
    ZyLoadReport local;
    ZyLoadReport& told = report ? *report : local;
    const std::size_t firstEntry = told.GetEntries().size();
    ZyReadSession session(&told);
    if (!session.IsActive() || !ZyDocumentFile::StartXml())
        return nullptr;
    std::string why;
    ZyXml::DocumentPtr doc = ZyXml::ParseMemory(plain, path, &why);
    // The document holds everything now; a large model needs the memory.
    std::string().swap(plain);
    if (!doc)
    {
        ZyDocumentFile::ReportUnreadable(path, why, report);
        return nullptr;
    }
    const ZyPackageLibrary::LinkHolder holder(path);
    std::unique_ptr<ZyvaneModel> model(ReadDocument(doc->getDocumentElement()));
    if (!model)
    {
        // Nothing said without a report: a file of another kind is tried
        // as a model first, and that is no failure.
        if (report)
            report->Add(ZyLoadReport::Kind::UnreadableFile, ZyLoadReportPatterns::kNotAModelFile, {path});
        return nullptr;
    }
    ZyPackageLibrary::KeepReferencesIntoPlaceholders();
    ZyvaneModel::AdjustRelation();
    model->SetModifyFlag(false);
    model->SetFileNameUtf8(path);
    model->SetDroppedAtRead(told.EntriesOf(ZyLoadReport::Kind::SkippedElement, firstEntry));
    return model.release();
}
