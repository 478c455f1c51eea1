#include "CodeGenerationCommands.h"

#include <memory>
#include <vector>

#include <QDialog>
#include <QString>

#include "CChangeCurrentLanguageDialog.h"
#include "CEditLanguagePropertySheet.h"
#include "CGenerateCodeListDialog.h"
#include "CGenerateCodeSettingsPropertySheet.h"
#include "CZyWorkspaceDoc.h"
#include "ElementTypeCode.h"
#include "FileFolderHelpers.h"
#include "IModelTree.h"
#include "IUiServices.h"
#include "IWorkspaceHost.h"
#include "ModelTreeItem.h"
#include "StringTable.h"
#include "ZyFgcTree.h"
#include "ZyFgcore.h"
#include "ZyPackage.h"
#include "ZyStaticObject.h"
#include "ZyvaneModel.h"

ZyDoc* CodeGenerationCommands::Owner::Document() const
{
    if (model)
        return model;
    return library;
}

CodeGenerationCommands::CodeGenerationCommands(CZyWorkspaceDoc& document, IWorkspaceHost& host)
    : m_document(document), m_host(host)
{
}

int CodeGenerationCommands::RunSettingsSheet(const Owner& owner)
{
    const QString caption = QStringLiteral("Settings For Generate Code");
    if (owner.model) {
        CGenerateCodeSettingsPropertySheet sheet(caption, owner.model, m_host.Services());
        return m_host.Services().RunDialog(sheet);
    }
    CGenerateCodeSettingsPropertySheet sheet(caption, owner.library, m_host.Services());
    return m_host.Services().RunDialog(sheet);
}

bool CodeGenerationCommands::EnsureWritableFolder(const Owner& owner)
{
    ZyDoc* document = owner.Document();
    while (!FileFolderHelpers::IsDirectoryWritable(QString::fromStdWString(document->GetCodePath()).toStdString()))
        if (RunSettingsSheet(owner) != QDialog::Accepted)
            return false;
    return true;
}

std::string CodeGenerationCommands::FindTemplate(const Owner& owner)
{
    const std::string& language = owner.Document()->GetLanguage();
    for (const CodeLanguageEntry& entry : m_host.CodeLanguages())
        if (entry.m_strKey == language)
            return entry.m_strPath;
    m_host.Services().ShowMessage(StringTable::kNoLanguageTemplate, IUiServices::Icon::Information);
    return {};
}

void CodeGenerationCommands::Generate(const std::string& templatePath, const std::function<void(ZyFgcore&)>& bind)
{
    IUiServices& services = m_host.Services();
    const QString shownPath = QString::fromStdString(templatePath);
    const std::unique_ptr<ZyFgcTree> tree(ZyFgcTree::Read(shownPath.toStdWString().c_str()));
    if (!tree) {
        services.ShowText(StringTable::Text(StringTable::kTemplateUnreadable).arg(shownPath),
                          StringTable::Text(StringTable::kAppTitle));
        return;
    }
    ZyFgcore engine;
    engine.SetFgcTree(tree.get());
    bind(engine);
    const int result = engine.Run();
    if (result == -1)
        services.ShowText(StringTable::Text(StringTable::kNothingToGenerate).arg(shownPath),
                          StringTable::Text(StringTable::kAppTitle));
    else if (result != 0)
        services.ShowMessage(StringTable::kGenerationIncomplete, IUiServices::Icon::Warning);

    std::vector<CGenerateCodeListDialog::Problem> problems;
    for (const ZyFgcore::FailedFile& failed : engine.GetFailedFileList())
        problems.push_back({failed.m_strPath, failed.m_strReason});
    CGenerateCodeListDialog list(engine.GetFileNameList(), problems, *m_host.Config(), services);
    services.RunDialog(list);
}

void CodeGenerationCommands::OnGenerateClassCode()
{
    IModelTree* tree = m_host.ModelTree();
    QTreeWidgetItem* item = tree ? tree->SelectedItem() : nullptr;
    if (ModelTreeItem::KindOf(item) != TreeNodeElement)
        return;
    auto* element = dynamic_cast<ZyStaticObject*>(ModelTreeItem::ObjectOf(item));
    if (!element || !element->GetParentPkg())
        return;
    if (element->IsInLinkLibrary()) {
        m_host.Services().ShowMessage(StringTable::kInLinkingLibrary, IUiServices::Icon::Information);
        return;
    }
    // Only classes and interfaces have code of their own; asking for a code
    // folder first would be pointless for anything else.
    if (element->GetType() != TypeClass && element->GetType() != TypeInterface)
        return;
    ZyPackage* package = element->GetParentPkg();
    Owner owner;
    if (element->IsInLibrary())
        owner.library = package->GetTopPackage();
    else
        owner.model = package->GetModel();
    if (!owner.Document() || !EnsureWritableFolder(owner))
        return;
    const std::string path = FindTemplate(owner);
    if (path.empty())
        return;
    Generate(path, [element](ZyFgcore& engine) { engine.SetElem(element); });
}

void CodeGenerationCommands::OnGenerateCode()
{
    Owner owner;
    owner.model = m_document.GetCurrentModel();
    if (!owner.model)
        owner.library = m_document.GetCurrentLibrary();
    if (!owner.Document() || !EnsureWritableFolder(owner))
        return;
    const std::string path = FindTemplate(owner);
    if (path.empty())
        return;
    Generate(path, [&owner](ZyFgcore& engine) {
        if (owner.model)
            engine.SetModel(owner.model);
        else
            engine.SetElem(owner.library);
    });
}

void CodeGenerationCommands::OnGenerateCodeSettings()
{
    Owner owner;
    owner.model = m_document.GetCurrentModel();
    if (!owner.model)
        owner.library = m_document.GetCurrentLibrary();
    if (owner.Document())
        RunSettingsSheet(owner);
}

void CodeGenerationCommands::OnChangeLanguage()
{
    auto show = [this](const QString& language) { m_host.ShowCodeLanguage(language.toStdString()); };
    const std::vector<CodeLanguageEntry>* languages = &m_host.CodeLanguages();
    if (ZyPackage* library = m_document.GetCurrentLibrary()) {
        CChangeCurrentLanguageDialog dialog(library, languages, m_host.TemplateFolder(), show);
        m_host.Services().RunDialog(dialog);
    } else if (ZyvaneModel* model = m_document.GetCurrentModel()) {
        CChangeCurrentLanguageDialog dialog(model, languages, m_host.TemplateFolder(), show);
        m_host.Services().RunDialog(dialog);
    }
}

void CodeGenerationCommands::OnEditLanguage()
{
    CEditLanguagePropertySheet sheet(QStringLiteral("Edit Current Language"));
    m_host.Services().RunDialog(sheet);
}
