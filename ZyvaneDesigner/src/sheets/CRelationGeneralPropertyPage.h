#pragma once

#include "CPropertyPageBase.h"
#include "GeneralPageSupport.h"

class ZyRelation;

// The "General" page of a two-ended relation and of a transition: the
// element fields and the names of both ends. A new name must be free among
// the relations of the same kind in the relation's package. A transition
// also shows and writes its description.
class CRelationGeneralPropertyPage : public CPropertyPageBase
{
    Q_OBJECT

public:
    CRelationGeneralPropertyPage(ZyRelation* relation, PropertySheetContext& context, QWidget* parent = nullptr);

    void OnInitPage() override;
    bool OnKillActive() override;
    void OnPageSave() override;

protected:
    // For pages of relation kinds that call their ends otherwise.
    CRelationGeneralPropertyPage(ZyRelation* relation, const QString& sourceLabel, const QString& destLabel,
                                 PropertySheetContext& context, QWidget* parent);

    ZyRelation* Relation() const { return m_pRelation; }
    QFormLayout* Form() const { return m_pForm; }
    // The form row of the identifier, before which a derived page may insert.
    int GuidRow() const;

private:
    void Build(const QString& sourceLabel, const QString& destLabel);

    ZyRelation* m_pRelation;
    QFormLayout* m_pForm = nullptr;
    GeneralPageRows::ElementRows m_rows{};
    QLineEdit* m_pSourceEdit = nullptr;
    QLineEdit* m_pDestEdit = nullptr;
    GeneralPageRows::GuidRow m_guid{};
    QLineEdit* m_pDescriptionEdit = nullptr;
    QPlainTextEdit* m_pCommentEdit = nullptr;
};
