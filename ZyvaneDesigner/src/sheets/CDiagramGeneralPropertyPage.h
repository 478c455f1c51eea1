#pragma once

#include "CPropertyPageBase.h"
#include "GeneralPageSupport.h"

class ZyDiagram;

// The General page of a diagram of any kind: names, comment, identifier and
// the page size in millimetres, with the A3, A4 and A5 presets.
class CDiagramGeneralPropertyPage : public CPropertyPageBase
{
    Q_OBJECT

public:
    CDiagramGeneralPropertyPage(ZyDiagram* element, PropertySheetContext& context, QWidget* parent = nullptr);

    // The smallest and largest page side, in millimetres.
    static constexpr int kMinPageSide = 1;
    static constexpr int kMaxPageSide = 10000;

    // The caption of a diagram kind (DiagramTypeCode 1 to 9); empty otherwise.
    static QString DiagramKindName(int diagramTypeCode);
    // The index in the page-size list of the paper a size in millimetres
    // is, in either orientation; 0 ("Custom") for any other size.
    static int PresetIndexOf(int width, int height);

    void OnInitPage() override;
    bool OnKillActive() override;
    void OnPageSave() override;

private:
    void OnPageSizeChosen(int index);
    // Reads a side; shows the range and focuses the field when it is no
    // whole number in range.
    bool ReadPageSide(QLineEdit* field, int& side);

    ZyDiagram* m_pElement;

    QLineEdit* m_pName;
    GeneralPageRows::CodeRow m_code;
    QLineEdit* m_pType = nullptr;
    GeneralPageRows::PlaceRow m_place{};
    QComboBox* m_pPageSize = nullptr;
    QLineEdit* m_pWidth = nullptr;
    QLineEdit* m_pHeight = nullptr;
    GeneralPageRows::GuidRow m_guid{};
    QPlainTextEdit* m_pComment = nullptr;
};
