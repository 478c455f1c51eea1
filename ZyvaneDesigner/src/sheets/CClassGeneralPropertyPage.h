#pragma once

#include <QString>
#include <QStringList>

#include "CPropertyPageBase.h"
#include "GeneralPageSupport.h"

class ZyClass;

// The General page of a class: names, comment, identifier, visibility, the
// Abstract and Final bits, and the stereotype, which decides the class's
// kind and so which member tabs the class sheet shows.
class CClassGeneralPropertyPage : public CPropertyPageBase
{
    Q_OBJECT

public:
    CClassGeneralPropertyPage(ZyClass* element, PropertySheetContext& context, QWidget* parent = nullptr);

    // 1 Class, 2 Class Template, 3 Function Template, 4 Enum, 5 Macro,
    // 6 Union, 7 Functions, 8 Typedef, 9 Struct.
    static int GetClassKind(const QString& stereotype);
    // The stereotypes a code language offers, by its editor language index;
    // none for a language without class kinds.
    static QStringList StereotypesOfLanguageIndex(int languageIndex);

    // Shows and captions the sheet's member tabs for the kind.
    int ApplyClassKind(int kind);

    void OnInitPage() override;
    bool OnKillActive() override;
    void OnPageSave() override;
    void OnSheetRefresh() override;
    QString TypedCodeName() const override;

private:
    // The editor language index of the class's model or library language.
    int LanguageIndexOfClass() const;
    void ApplyTypedStereotype();
    void OnAbstractClicked(bool checked);
    void OnFinalClicked(bool checked);

    ZyClass* m_pElement;
    // The stereotype whose kind the sheet's tabs show.
    QString m_strShownStereotype;

    QLineEdit* m_pName;
    GeneralPageRows::CodeRow m_code;
    QComboBox* m_pStereotype = nullptr;
    QComboBox* m_pVisibility = nullptr;
    QCheckBox* m_pAbstract = nullptr;
    QCheckBox* m_pFinal = nullptr;
    GeneralPageRows::PlaceRow m_place{};
    GeneralPageRows::GuidRow m_guid{};
    QPlainTextEdit* m_pComment = nullptr;
};
