/*
 * Shows and stores the general properties of a class, and makes the sheet's other tabs follow its
 * stereotype. OnInitPage loads the fields from the element; a finished edit or a pick in the
 * stereotype field goes through GetClassKind to ApplyClassKind, which shows, renames or hides tabs
 * at once, before anything is saved. OnKillActive checks the GUID and names, and OnPageSave writes
 * the fields back to the element. m_strShownStereotype remembers the text the tabs were last set
 * for, so repeated signals do not set them again.
 */
#include "CClassGeneralPropertyPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ElementTypeCode.h"
#include "GeneralPageSupport.h"
#include "IUiServices.h"
#include "PropertySheetContext.h"
#include "StringTable.h"
#include "SyntaxLanguage.h"
#include "ZyClass.h"
#include "ZyPackage.h"
#include "ZyvaneModel.h"

namespace {

QString ClassPageVisibilityText(int flags)
{
    switch (flags & VisibilityMask) {
    case VisibilityPrivate: return QStringLiteral("private");
    case VisibilityProtected: return QStringLiteral("protected");
    case VisibilityPublic: return QStringLiteral("public");
    default: return {};
    }
}

int ClassPageVisibilityBits(const QString& text)
{
    if (text == QLatin1String("private"))
        return VisibilityPrivate;
    if (text == QLatin1String("protected"))
        return VisibilityProtected;
    // "public" and any other text.
    return VisibilityPublic;
}

} // namespace

CClassGeneralPropertyPage::CClassGeneralPropertyPage(ZyClass* element, PropertySheetContext& context, QWidget* parent)
    : CPropertyPageBase(tr("General"), context, parent), m_pElement(element),
      m_pName(GeneralPageRows::MakeName(this)), m_code(GeneralPageRows::MakeCode(this))
{
    setObjectName(QStringLiteral("CClassGeneralPropertyPage"));
    // Qt by default moves the focus through widgets in the order they were created. The fields are
    // made here in the order the grid shows them, so creating one elsewhere would change the path
    // of the Tab key.
    m_pStereotype = GeneralPageRows::MakeStereotype(this);
    // The typed text is the stereotype, case and all; completing "E" to
    // "enum" would change the class's kind behind the user's back.
    m_pStereotype->setCompleter(nullptr);
    m_pVisibility = new QComboBox(this);
    m_pVisibility->setObjectName(QStringLiteral("VisibilityCombo"));
    m_pVisibility->setEditable(true);
    // A typed text stays in the edit field only and is not added to the list when Return is
    // pressed.
    m_pVisibility->setInsertPolicy(QComboBox::NoInsert);
    m_pVisibility->setCompleter(nullptr);
    m_pVisibility->addItems({QStringLiteral("public"), QStringLiteral("private"), QStringLiteral("protected")});
    // The caption stands left of the box.
    m_pAbstract = new QCheckBox(tr("Abstract:"), this);
    m_pAbstract->setObjectName(QStringLiteral("AbstractCheck"));
    m_pAbstract->setLayoutDirection(Qt::RightToLeft);
    m_pFinal = new QCheckBox(tr("Final:"), this);
    m_pFinal->setObjectName(QStringLiteral("FinalCheck"));
    m_pFinal->setLayoutDirection(Qt::RightToLeft);
    m_place = GeneralPageRows::MakePlace(this);
    m_guid = GeneralPageRows::MakeGuid(this);
    m_pComment = GeneralPageRows::MakeComment(this);

    auto* grid = new QGridLayout(this);
    // The row helpers return the next free row, so a row added here moves the ones below it down.
    int row = GeneralPageRows::NameAndCodeGridRows(*grid, 0, m_pName, m_code, this);
    grid->addWidget(new QLabel(tr("Stereotype:"), this), row, 0);
    grid->addWidget(m_pStereotype, row++, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Visibility:"), this), row, 0);
    grid->addWidget(m_pVisibility, row++, 1, 1, 2);
    auto* flags = new QHBoxLayout;
    flags->addWidget(m_pAbstract);
    flags->addWidget(m_pFinal);
    flags->addStretch();
    grid->addLayout(flags, row++, 1, 1, 2);
    row = GeneralPageRows::PlaceGridRows(*grid, row, m_place, this);
    GeneralPageRows::GuidAndCommentGridRows(*grid, row, m_guid, m_pComment, this);
}

// The kind is the position in the list plus 2: "class_template" at 0 gives 2, "enum" at 2 gives 4
// and "struct" at 7 gives 9. Any other text, an empty one included, gives 1, a plain class. The
// comparison is case-sensitive, so "Enum" is a plain class too. ApplyClassKind switches on these
// numbers, so reordering the list would show the wrong tabs.
int CClassGeneralPropertyPage::GetClassKind(const QString& stereotype)
{
    static const char* const kinds[] = {"class_template", "func_template", "enum",   "macro",
                                        "union",          "function",      "typedef", "struct"};
    for (int i = 0; i < 8; ++i)
        if (stereotype == QLatin1String(kinds[i]))
            return i + 2;
    return 1;
}

// These are only suggestions for the combo. The field takes other text as well, and GetClassKind
// recognises its eight names whatever the language.
QStringList CClassGeneralPropertyPage::StereotypesOfLanguageIndex(int languageIndex)
{
    switch (languageIndex) {
    case kSyntaxCpp:
        return {QStringLiteral("class_template"), QStringLiteral("func_template"), QStringLiteral("enum"),
                QStringLiteral("macro"),          QStringLiteral("union"),         QStringLiteral("function"),
                QStringLiteral("typedef"),        QStringLiteral("struct")};
    case kSyntaxCSharp: return {QStringLiteral("enum"), QStringLiteral("struct")};
    case kSyntaxJava: return {QStringLiteral("enum")};
    case kSyntaxPerl:
    case kSyntaxPhp:
    case kSyntaxPython:
    case kSyntaxRuby: return {QStringLiteral("function")};
    default: return {};
    }
}

int CClassGeneralPropertyPage::LanguageIndexOfClass() const
{
    ZyPackage* package = m_pElement->GetParentPkg();
    if (!package)
        return kSyntaxPlainText;
    ZyPackage* top = package->GetTopPackage();
    std::string language;
    // A class inside a model follows the model's language; otherwise the language of the topmost
    // package counts, as for a separate library.
    if (m_pElement->IsInModel() && top->GetModel())
        language = top->GetModel()->GetLanguage();
    else
        language = top->GetLanguage();
    if (!Context().languages)
        return kSyntaxPlainText;
    // The document stores the key of a template entry, not the language itself. The entry's
    // language is put in upper case before the lookup, so "Java" is looked up as "JAVA". A key
    // that no entry has ends as plain text, which offers no stereotypes.
    for (const CodeLanguageEntry& entry : *Context().languages)
        if (entry.m_strKey == language)
            return GetSyntaxLanguageIndex(QString::fromStdString(entry.m_strLanguage).toUpper().toStdString());
    return kSyntaxPlainText;
}

void CClassGeneralPropertyPage::OnInitPage()
{
    GeneralPageRows::LoadSharedRows(*m_pElement, QString::fromStdString(m_pElement->GetName()), m_pName, m_code,
                                    m_guid, m_pComment);
    ShowPlaceOfElement(m_pElement, m_place.label, m_place.owner, m_place.package);

    // Filling an empty editable combo selects its first entry and puts that into the field. The
    // stored stereotype must therefore be written after the items, or a class without one would
    // show the first suggestion.
    m_pStereotype->clear();
    m_pStereotype->addItems(StereotypesOfLanguageIndex(LanguageIndexOfClass()));
    m_strShownStereotype = QString::fromStdString(m_pElement->GetStereoType());
    m_pStereotype->setEditText(m_strShownStereotype);
    const int flags = m_pElement->GetAttr();
    m_pVisibility->setEditText(ClassPageVisibilityText(flags));
    m_pAbstract->setChecked(flags & FlagAbstract);
    m_pFinal->setChecked(flags & FlagFinal);

    // On false the handlers below are not connected, so edits neither set the modified state
    // through them nor change the tabs.
    if (!WatchUnlessLinked(*this, *m_pElement, m_pName, m_code, m_guid, m_pComment,
                           {m_pStereotype, m_pVisibility, m_pAbstract, m_pFinal}))
        return;
    const auto modified = [this] { SetModified(true); };
    // textEdited comes only from the user's typing, not from setEditText, so loading the page does
    // not mark it modified. The tabs wait for editingFinished and do not change with each letter.
    connect(m_pStereotype->lineEdit(), &QLineEdit::textEdited, this, modified);
    connect(m_pStereotype, &QComboBox::activated, this, [this] {
        SetModified(true);
        ApplyTypedStereotype();
    });
    connect(m_pStereotype->lineEdit(), &QLineEdit::editingFinished, this,
            &CClassGeneralPropertyPage::ApplyTypedStereotype);
    connect(m_pVisibility, &QComboBox::activated, this, modified);
    connect(m_pAbstract, &QCheckBox::clicked, this, &CClassGeneralPropertyPage::OnAbstractClicked);
    connect(m_pFinal, &QCheckBox::clicked, this, &CClassGeneralPropertyPage::OnFinalClicked);
}

void CClassGeneralPropertyPage::ApplyTypedStereotype()
{
    // Return in the field, a pick from its list and leaving it may all
    // report the same text; the tabs already show it.
    const QString text = m_pStereotype->currentText();
    if (text == m_strShownStereotype)
        return;
    m_strShownStereotype = text;
    ApplyClassKind(GetClassKind(text));
}

// Tab 1 holds the attributes, tab 2 the operations and tab 3 the template parameters. Each kind
// sets all three, so the result does not depend on the kind shown before. For an enum (4), tab 1
// gets the enum caption and tabs 2 and 3 are hidden; going back to a plain class (1) shows tabs 1
// and 2 under their usual captions.
int CClassGeneralPropertyPage::ApplyClassKind(int kind)
{
    IPropertyPageSheet* sheet = Sheet();
    if (!sheet)
        return 1;
    const auto show = [sheet](int tab, int captionId) { sheet->ShowClassTab(tab, StringTable::Text(captionId)); };
    const auto hide = [sheet](int tab) { sheet->HideClassTab(tab); };
    switch (kind) {
    case 2:
        show(1, StringTable::kAttributeTab);
        show(2, StringTable::kMethodTab);
        show(3, StringTable::kTemplateParametersTab);
        break;
    case 3:
        hide(1);
        show(2, StringTable::kFunctionsKind);
        show(3, StringTable::kTemplateParametersTab);
        break;
    case 4:
        show(1, StringTable::kEnumKind);
        hide(3);
        hide(2);
        break;
    case 5:
        show(2, StringTable::kMacroKind);
        hide(3);
        hide(1);
        break;
    case 6:
        show(1, StringTable::kUnionKind);
        hide(3);
        hide(2);
        break;
    case 7:
        show(1, StringTable::kVariantTab);
        show(2, StringTable::kFunctionsKind);
        hide(3);
        break;
    case 8:
        show(2, StringTable::kTypedefKind);
        hide(3);
        hide(1);
        break;
    case 9:
        show(1, StringTable::kStructKind);
        hide(3);
        hide(2);
        break;
    default:
        show(1, StringTable::kAttributeTab);
        show(2, StringTable::kMethodTab);
        hide(3);
        break;
    }
    // The sheet is told last, when the tabs already match the new kind.
    sheet->ClassKindChanged(kind);
    return 1;
}

// Sets the tabs from the stored stereotype without comparing it first, unlike
// ApplyTypedStereotype, so a refresh takes effect even when the text is unchanged.
void CClassGeneralPropertyPage::OnSheetRefresh()
{
    m_strShownStereotype = QString::fromStdString(m_pElement->GetStereoType());
    ApplyClassKind(GetClassKind(m_strShownStereotype));
}

// Abstract and Final exclude each other, so checking one clears the other; unchecking leaves the
// other alone. setChecked does not emit clicked, so the two handlers do not call each other.
void CClassGeneralPropertyPage::OnAbstractClicked(bool checked)
{
    if (checked)
        m_pFinal->setChecked(false);
    SetModified(true);
}

void CClassGeneralPropertyPage::OnFinalClicked(bool checked)
{
    if (checked)
        m_pAbstract->setChecked(false);
    SetModified(true);
}

bool CClassGeneralPropertyPage::OnKillActive()
{
    // Without services the page can be left unchecked.
    IUiServices* services = Context().services;
    if (!services)
        return true;
    const std::string name = m_pName->text().toStdString();
    const std::string code = m_code.code->text().toStdString();
    ZyPackage* package = m_pElement->GetParentPkg();
    // The two lambdas report a clash for the name and for the code name. A name equal to the
    // stored one is not searched for, since the search could find this class itself. They capture
    // locals by reference, so they may only be called while this method runs.
    return CheckGuidAndNames(
        *services, m_pElement, m_guid, name, false,
        [&] { return package && name != m_pElement->GetName() && package->SearchClassOrInterface(name); },
        [&] {
            // An empty code name is no clash, and neither is one equal to the name already in
            // effect. Without a parent package there is nothing to search.
            return package && !code.empty() && code != EffectiveCodeName(*m_pElement) &&
                   package->SearchClassOrInterfaceByCodeName(code);
        });
}

void CClassGeneralPropertyPage::OnPageSave()
{
    GeneralPageRows::SaveGuid(Context().services, m_guid, *m_pElement);
    m_pElement->SetName(m_pName->text().toStdString());
    m_pElement->SetCodeName(m_code.code->text().toStdString());
    m_pElement->SetStereoType(m_pStereotype->currentText().toStdString());
    m_pElement->SetComment(m_pComment->toPlainText().toStdString());
    // Only the bits this page shows are cleared and set again; the other attribute bits of the
    // class pass through unchanged.
    int flags = m_pElement->GetAttr() & ~(VisibilityMask | FlagAbstract | FlagFinal);
    flags |= ClassPageVisibilityBits(m_pVisibility->currentText());
    if (m_pAbstract->isChecked())
        flags |= FlagAbstract;
    if (m_pFinal->isChecked())
        flags |= FlagFinal;
    m_pElement->SetAttr(flags);
}

// Reads the fields rather than the element, so it reflects edits not yet saved. With the code
// field empty, the typed name stands in for it.
QString CClassGeneralPropertyPage::TypedCodeName() const
{
    const QString code = m_code.code->text();
    return code.isEmpty() ? m_pName->text() : code;
}
