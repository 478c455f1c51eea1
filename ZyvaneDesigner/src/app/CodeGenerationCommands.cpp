/*
 * Carries out the commands that generate code and those that set its folder and language. A
 * generating command first settles the owner, a model or a package library, whose language and
 * code path apply. It then checks that the target folders take files, looks up the template of the
 * owner's language, and hands both template and subject to Generate, which runs the engine and
 * shows the outcome in a list dialog. An empty or refused result at one step ends the command, so
 * the engine runs only after folder and template are settled. The remaining commands just open
 * dialogs on the current document.
 */
#include "CodeGenerationCommands.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QString>

#include "BusyStep.h"
#include "CChangeCurrentLanguageDialog.h"
#include "CEditLanguagePropertySheet.h"
#include "CGeneralCurrentLanguagePropertyPage.h"
#include "CGenerateCodeListDialog.h"
#include "CGenerateCodeSettingsPropertySheet.h"
#include "CZyWorkspaceDoc.h"
#include "CommandIds.h"
#include "CommandTable.h"
#include "ElementTypeCode.h"
#include "FileFolderHelpers.h"
#include "IModelTree.h"
#include "IUiServices.h"
#include "IWorkspaceHost.h"
#include "ModelTreeItem.h"
#include "StringTable.h"
#include "ZyFgcIdentifierRules.h"
#include "ZyFgcTree.h"
#include "ZyFgcore.h"
#include "ZyPackage.h"
#include "ZyStaticObject.h"
#include "ZyvaneModel.h"

// The model wins when both pointers are set. Null means there is no owner at all, which the
// commands test before they go on, because the helpers below use the result unchecked.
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

// Needs an owner with a document: without a model the library pointer is passed on as it is. The
// return value is the dialog's result code, which EnsureWritableFolder compares with
// QDialog::Accepted.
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

namespace {

// Gathers the package's own classes and interfaces, then passes itself to TraversePkg to do the
// same for the packages inside. The callbacks carry their context as a void pointer, so `list`
// must really point to a std::vector<ZyStaticObject*>; another type would compile and break at the
// cast.
void CollectClassesAndInterfaces(ZyPackage* package, void* list)
{
    package->TraverseAllClassAndInterface(
        [](ZyStaticObject* element, void* into) { static_cast<std::vector<ZyStaticObject*>*>(into)->push_back(element); },
        list);
    package->TraversePkg(&CollectClassesAndInterfaces, list);
}

// Whether a file can be made in the folder, creating what is missing of it:
// its nearest existing part must be a folder that takes files.
bool FolderTakesFiles(QString folder)
{
    QFileInfo existing(folder);
    // Climbs one level at a time until something exists. For /out/a/b with only /out present it
    // tries /out/a/b, then /out/a, and stops at /out. The root test ends the climb on a drive that
    // is not there.
    while (!existing.exists() && !existing.isRoot() && !folder.isEmpty()) {
        folder = existing.absolutePath();
        existing = QFileInfo(folder);
    }
    // The climb also stops at a plain file that stands where a folder is needed; isDir turns that
    // case down, since no folder can be made below a file.
    return existing.isDir() && FileFolderHelpers::IsDirectoryWritable(existing.absoluteFilePath().toStdString());
}

// Each file goes below the code folder at its element's full code name, so a
// package's folder there that is a file, or that refuses files, stops every
// file of the package while the code folder itself is fine. The names are
// those the template's language writes (`rules`, null for names as they are).
bool FoldersTakeFiles(const std::string& codeFolder, const std::vector<ZyStaticObject*>& elements,
                      const ZyFgcIdentifierRules* rules)
{
    if (!FileFolderHelpers::IsDirectoryWritable(codeFolder))
        return false;
    // A set, so that a folder shared by many classes is tested on disk once.
    std::set<std::string> folders;
    for (ZyStaticObject* element : elements) {
        const std::string folder = FileFolderHelpers::FolderOf(element->GetFullCodeName("/"));
        folders.insert(rules ? rules->NamePath(folder, "/", ZyFgcIdentifierRules::Place::PathPart) : folder);
    }
    // Relative names are joined to the code folder: with /out and shop/cart the folder tested is
    // /out/shop/cart.
    const QDir code(QString::fromStdString(codeFolder));
    // An empty name belongs to an element whose file goes straight into the code folder, which was
    // tested at the top.
    for (const std::string& folder : folders)
        if (!folder.empty() && !FolderTakesFiles(code.filePath(QString::fromStdString(folder))))
            return false;
    return true;
}

// Why the code of the template's language leaves an operation out.
int LeftOutText(ZyFgcMemberForms::Reason reason)
{
    // Reasons without a case of their own get the operator text, so a new reason needs a case here
    // to be worded differently.
    switch (reason) {
    case ZyFgcMemberForms::Reason::Destructor: return StringTable::kLeftOutDestructor;
    case ZyFgcMemberForms::Reason::ReferenceType: return StringTable::kLeftOutReferenceType;
    case ZyFgcMemberForms::Reason::OtherLanguageSpecialMember: return StringTable::kLeftOutSpecialMember;
    case ZyFgcMemberForms::Reason::CopyConstructorByValue: return StringTable::kLeftOutCopyByValue;
    case ZyFgcMemberForms::Reason::TypedLanguageConstructor: return StringTable::kLeftOutTypedConstructor;
    default: return StringTable::kLeftOutOperator;
    }
}

// What a template's note says of a class it wrote otherwise than its kind
// asks; a note of its own is shown as it is.
int KindNoteText(const std::string& note)
{
    // Keys must match the note's text exactly, including case and spaces. The table is built on
    // the first call and kept.
    static const std::map<std::string, int> kTexts = {
        {"operations", StringTable::kKindNoteOperations},
        {"attributes", StringTable::kKindNoteAttributes},
        {"initial values", StringTable::kKindNoteInitialValues},
        {"as class", StringTable::kKindNoteAsClass},
        {"untyped", StringTable::kKindNoteUntyped},
        {"no template parameters", StringTable::kKindNoteNoTemplateParameters},
        {"renamed value", StringTable::kKindNoteRenamedValue},
        {"renamed enumerator", StringTable::kKindNoteRenamedEnumerator},
        {"no type aliases", StringTable::kKindNoteNoTypeAliases},
        {"no macros", StringTable::kKindNoteNoMacros},
        {"renamed constant", StringTable::kKindNoteRenamedConstant},
        {"value template parameter", StringTable::kKindNoteValueTemplateParameter},
    };
    const auto found = kTexts.find(note);
    // For an unknown note the caller still passes the note's own wording as an argument, so the
    // general text can show it.
    return found == kTexts.end() ? StringTable::kKindNoteOther : found->second;
}

} // namespace

// Returns true once the code folder and the folders of `elements` take files, and false when the
// user closes the settings without accepting. The owner must have a document.
bool CodeGenerationCommands::EnsureWritableFolder(const Owner& owner, const std::vector<ZyStaticObject*>& elements)
{
    ZyDoc* document = owner.Document();
    const ZyFgcIdentifierRules* rules = nullptr;
    // The document stores an entry's key, while the naming rules go by the entry's language. If no
    // entry has the key, `rules` stays null and names are checked as they are.
    for (const CodeLanguageEntry& entry : m_host.CodeLanguages())
        if (entry.m_strKey == document->GetLanguage())
            rules = ZyFgcIdentifierRules::ForLanguage(entry.m_strLanguage);
    // The code path is read again on each round, because the sheet just accepted may have changed
    // it. Accepting without curing the problem brings the sheet up again.
    while (!FoldersTakeFiles(QString::fromStdWString(document->GetCodePath()).toStdString(), elements, rules))
        if (RunSettingsSheet(owner) != QDialog::Accepted)
            return false;
    return true;
}

// Returns an empty string after telling the user, so callers simply stop on empty. A language that
// is not listed and an entry without a path are treated alike.
std::string CodeGenerationCommands::FindTemplate(const Owner& owner)
{
    const std::string& language = owner.Document()->GetLanguage();
    if (std::string path = TemplatePathOf(language); !path.empty())
        return path;
    // The bare message leaves the user guessing what to change: name the
    // setting that missed and the command that sets it.
    const QString name = QString::fromStdString(owner.model ? owner.model->GetDocumentName()
                                                             : owner.library->GetDocumentName());
    // The three values go in through one arg call, which fills all places in a single pass; a
    // document name that contains "%2" is therefore left as typed.
    const QString help = StringTable::Text(StringTable::kNoLanguageTemplateHelp)
                             .arg(name, QString::fromStdString(language),
                                  CommandTable::MenuPath(ID_CODE_CHANGE_LANGUAGE));
    m_host.Services().ShowText(StringTable::Text(StringTable::kNoLanguageTemplate) + u'\n' + help,
                               StringTable::Text(StringTable::kAppTitle));
    return {};
}

// Silent lookup by exact key, empty when nothing matches. FindTemplate adds the message;
// OnEditLanguage uses this directly because a missing template is no obstacle there.
std::string CodeGenerationCommands::TemplatePathOf(const std::string& language) const
{
    for (const CodeLanguageEntry& entry : m_host.CodeLanguages())
        if (entry.m_strKey == language)
            return entry.m_strPath;
    return {};
}

// `bind` tells the engine what to generate, one element or a whole model. It is called once, after
// the tree is set and before Run, and not at all when the template cannot be read.
void CodeGenerationCommands::Generate(const std::string& templatePath, const std::function<void(ZyFgcore&)>& bind)
{
    IUiServices& services = m_host.Services();
    const QString shownPath = QString::fromStdString(templatePath);
    // Declared before the engine, so it is destroyed after it: the engine is given only a raw
    // pointer to the tree. The tree is also needed after the run, for its language name.
    std::unique_ptr<ZyFgcTree> tree;
    ZyFgcore engine;
    int result = 0;
    {
        // The inner block ends the busy step before a message or the list dialog opens.
        const BusyStep step(m_host, StringTable::kGeneratingCode);
        tree.reset(ZyFgcTree::Read(shownPath.toStdWString().c_str()));
        if (tree) {
            engine.SetFgcTree(tree.get());
            bind(engine);
            result = engine.Run();
        }
    }
    if (!tree) {
        services.ShowText(StringTable::Text(StringTable::kTemplateUnreadable).arg(shownPath),
                          StringTable::Text(StringTable::kAppTitle));
        return;
    }
    // Neither outcome returns here: -1 brings its message, another nonzero value the warning, and
    // then the list still opens with whatever files and problems the engine recorded.
    if (result == -1)
        services.ShowText(StringTable::Text(StringTable::kNothingToGenerate).arg(shownPath),
                          StringTable::Text(StringTable::kAppTitle));
    else if (result != 0)
        services.ShowMessage(StringTable::kGenerationIncomplete, IUiServices::Icon::Warning);

    // Templates of one language may spell it differently ("CPP", "C++").
    const QString language = QString::fromStdString(ZyFgcIdentifierRules::ShownName(tree->GetLanguage()));
    // Filled in a fixed order: notes on classes written differently, files that failed, then
    // operations left out.
    std::vector<CGenerateCodeListDialog::Problem> problems;
    for (const ZyFgcore::KindNote& note : engine.GetKindNoteList())
    {
        const int text = KindNoteText(note.m_strNote);
        const QString classifier = QString::fromStdString(note.m_strClassifier);
        const QString kind = QString::fromStdString(note.m_strStereoType);
        const QString own = QString::fromStdString(note.m_strNote);
        // Only the note of a template parameter names one (%5).
        const QString shown = text == StringTable::kKindNoteValueTemplateParameter
                                  ? StringTable::Text(text).arg(classifier, language, kind, own,
                                                                QString::fromStdString(note.m_strMember))
                                  : StringTable::Text(text).arg(classifier, language, kind, own);
        problems.push_back({note.m_strPath, shown.toStdString()});
    }
    for (const ZyFgcore::FailedFile& failed : engine.GetFailedFileList())
        problems.push_back({failed.m_strPath, failed.m_strReason});
    // The parameters tell apart operations of one name (a class's constructors).
    for (const ZyFgcore::LeftOutOperation& operation : engine.GetLeftOutList())
        problems.push_back(
            {operation.m_strPath,
             StringTable::Text(LeftOutText(operation.m_reason))
                 .arg(QString::fromStdString(operation.m_strClassifier),
                      QString::fromStdString(operation.m_strOperation + "(" + operation.m_strParameters + ")"), language)
                 .toStdString()});
    // Opens after a complete run too, with an empty problem list, as this is where the user sees
    // the files written.
    CGenerateCodeListDialog list(engine.GetFileNameList(), problems, *m_host.Config(), services);
    services.RunDialog(list);
}

// Works on the element selected in the model tree. The cheap refusals come first, so that the user
// is not asked for a folder when no code could follow.
void CodeGenerationCommands::OnGenerateClassCode()
{
    IModelTree* tree = m_host.ModelTree();
    QTreeWidgetItem* item = tree ? tree->SelectedItem() : nullptr;
    if (ModelTreeItem::KindOf(item) != TreeNodeElement)
        return;
    // The cast gives null for tree objects of other types. The parent package is required because
    // the owner is found through it below.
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
    // An element of a library takes its language and code path from the library's top package, not
    // from the package it sits in; otherwise the model decides.
    if (element->IsInLibrary())
        owner.library = package->GetTopPackage();
    else
        owner.model = package->GetModel();
    // Just this element is passed, so an unusable folder of some other package does not hold up
    // the command.
    if (!owner.Document() || !EnsureWritableFolder(owner, {element}))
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
    if (!owner.Document())
        return;
    // Serves the folder check alone. The engine is later given the whole model or library and
    // finds its elements itself.
    std::vector<ZyStaticObject*> elements;
    if (owner.model) {
        // The default package is collected by a call of its own and may be absent; the model's
        // TraversePkg follows for its packages.
        if (ZyPackage* standard = owner.model->GetDefaultPkg())
            CollectClassesAndInterfaces(standard, &elements);
        owner.model->TraversePkg(&CollectClassesAndInterfaces, &elements);
    } else {
        CollectClassesAndInterfaces(owner.library, &elements);
    }
    // With no classes or interfaces the code folder itself is still tested.
    if (!EnsureWritableFolder(owner, elements))
        return;
    const std::string path = FindTemplate(owner);
    if (path.empty())
        return;
    // Capturing `owner` by reference holds because Generate calls this before it returns.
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
    // The dialog's result is ignored, since nothing follows that depends on it.
    if (owner.Document())
        RunSettingsSheet(owner);
}

void CodeGenerationCommands::OnChangeLanguage()
{
    // Handed to the dialog so that it can report a language to the host without knowing the host.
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
    // The sheet opens even without a current document; its general page is then left as
    // constructed.
    CEditLanguagePropertySheet sheet(QStringLiteral("Edit Current Language"));
    // The sheet opens on the language of the document the Code menu acts on.
    const ZyDoc* document = nullptr;
    if (ZyPackage* library = m_document.GetCurrentLibrary())
        document = library;
    else if (ZyvaneModel* model = m_document.GetCurrentModel())
        document = model;
    if (document) {
        const std::string& language = document->GetLanguage();
        // Has to come before RunDialog, which returns only when the sheet is closed. The path is
        // empty when the document's language has no entry.
        sheet.GeneralPage()->ShowCurrent(QString::fromStdString(language),
                                         QString::fromStdString(TemplatePathOf(language)));
    }
    m_host.Services().RunDialog(sheet);
}
