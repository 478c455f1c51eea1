#pragma once

#include "CPropertyPageBase.h"
#include "GeneralPageSupport.h"

class ZyDoc;
class ZyRoot;

// What the "General" pages of a model and of a loaded library share: name,
// code, identifier and comment, the document's file, author, version, code
// language and use-namespace flag. Each kind supplies its name, its own
// checks and what a new name retitles.
class CDocumentGeneralPropertyPage : public CPropertyPageBase
{
    Q_OBJECT

public:
    void OnInitPage() override;

    void OnBrowseLanguage();

protected:
    CDocumentGeneralPropertyPage(ZyRoot& object, ZyDoc& document, const QString& nameLabel,
                                 PropertySheetContext& context, QWidget* parent);

    virtual QString DocumentName() const = 0;
    virtual bool UsesNamespace() const = 0;
    // Runs the change-language dialog over the document; true with the
    // chosen language on OK.
    virtual bool ChooseLanguage(QString& language) = 0;
    // False where the document's identifier is not known (a link whose
    // library could not be read): the box stays empty rather than show one
    // made up for this session.
    virtual bool KnowsIdentifier() const { return true; }
    // The change-language dialog over a model or a library.
    template <typename Document>
    bool RunLanguageDialog(Document* document, QString& language);

    // Writes the identifier, author, comment, language, version and code;
    // the caller writes the flag and a new name.
    void SaveSharedFields();
    // Closes every control that edits something (a linked library).
    void MakeReadOnly();

    ZyRoot& m_object;
    ZyDoc& m_document;
    GeneralPageRows::NamespaceRows m_named;
    QLineEdit* m_pFile;
    QLineEdit* m_pAuthor;
    QLineEdit* m_pVersion;
    QLineEdit* m_pLanguage;
    QPushButton* m_pBrowse;
    GeneralPageRows::GuidRow m_guid;
    QPlainTextEdit* m_pComment;
};
