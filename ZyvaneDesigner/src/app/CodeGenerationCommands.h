#pragma once

#include <functional>
#include <string>
#include <vector>

class CZyWorkspaceDoc;
class IWorkspaceHost;
class ZyDoc;
class ZyFgcore;
class ZyPackage;
class ZyStaticObject;
class ZyvaneModel;

// The workspace document's code-generation commands: generating the code of
// one class or interface, of the current model or library, the code folder
// sheet, and the two code-language windows.
//
// Generation runs the template whose key equals the owning document's
// language, into the document's code folder; the folder sheet comes first
// for as long as that folder, or a package's folder below it that the files
// go into, cannot take files. A template that cannot be
// read, or a run that has nothing to generate or does not write every file,
// is reported; the Result List then shows what was written.
class CodeGenerationCommands
{
public:
    CodeGenerationCommands(CZyWorkspaceDoc& document, IWorkspaceHost& host);

    void OnGenerateClassCode();
    void OnGenerateCode();
    void OnGenerateCodeSettings();
    void OnChangeLanguage();
    void OnEditLanguage();

private:
    // The document that owns what is generated: a model or a package
    // library, exactly one set.
    struct Owner
    {
        ZyvaneModel* model = nullptr;
        ZyPackage* library = nullptr;
        ZyDoc* Document() const;
    };

    // Shows the folder sheet until the code folder and the folders below it
    // that the files of `elements` go into can take files; false when the
    // user gives up.
    bool EnsureWritableFolder(const Owner& owner, const std::vector<ZyStaticObject*>& elements);
    int RunSettingsSheet(const Owner& owner);
    // The template file of the owner's language, or empty after telling the
    // user there is none.
    std::string FindTemplate(const Owner& owner);
    // The template file whose key is the language, or empty.
    std::string TemplatePathOf(const std::string& language) const;
    void Generate(const std::string& templatePath, const std::function<void(ZyFgcore&)>& bind);

    CZyWorkspaceDoc& m_document;
    IWorkspaceHost& m_host;
};
