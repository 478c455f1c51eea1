/*
 * Shows a diagram's name, code, GUID, comment and page size in millimetres, and writes edits back.
 * OnInitPage fills the fields from the element and, if WatchUnlessLinked agrees, ties the paper
 * list and the two size fields together so that each follows the other. OnKillActive tests the
 * size, then GUID and name; OnPageSave does not repeat the range test, so it counts on that call
 * coming first. The switchboard, when there is one, is told only of a changed size or name.
 */
#include "CDiagramGeneralPropertyPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "FrameSwitchboard.h"
#include "GeneralPageSupport.h"
#include "IUiServices.h"
#include "PropertySheetContext.h"
#include "StringTable.h"
#include "ZyDiagram.h"
#include "ZyPackage.h"

namespace {

struct DiagramPagePreset
{
    const char* name;
    int width;
    int height;
};

// Landscape sheets; index 0 is "Custom", which keeps what the fields hold.
constexpr DiagramPagePreset kDiagramPagePresets[] = {
    {"Custom", 0, 0}, {"A3", 420, 297}, {"A4", 297, 210}, {"A5", 210, 148}};

// Whole millimetres: a side of a paper size that is no whole number (A5 is
// 148.5 mm wide) may be stored rounded either way.
constexpr int kPresetToleranceMm = 1;

// Both ends count: for a preset side of 148, the values 147, 148 and 149 all match.
bool NearSide(int side, int presetSide)
{
    return side >= presetSide - kPresetToleranceMm && side <= presetSide + kPresetToleranceMm;
}

} // namespace

// Returns the first preset whose two sides both fit in the same orientation, else 0 for "Custom".
// For example, 210 x 297 fails A3 both ways, then fits A4 with the sides swapped and gives 2.
int CDiagramGeneralPropertyPage::PresetIndexOf(int width, int height)
{
    // A listed paper in either orientation: the presets are landscape, and
    // a portrait A4 prints on A4 all the same.
    for (int index = 1; index < static_cast<int>(std::size(kDiagramPagePresets)); ++index) {
        const DiagramPagePreset& preset = kDiagramPagePresets[index];
        if ((NearSide(width, preset.width) && NearSide(height, preset.height)) ||
            (NearSide(width, preset.height) && NearSide(height, preset.width)))
            return index;
    }
    return 0;
}

CDiagramGeneralPropertyPage::CDiagramGeneralPropertyPage(ZyDiagram* element, PropertySheetContext& context,
                                                         QWidget* parent)
    : CPropertyPageBase(tr("General"), context, parent), m_pElement(element),
      m_pName(GeneralPageRows::MakeName(this)), m_code(GeneralPageRows::MakeCode(this))
{
    setObjectName(QStringLiteral("CDiagramGeneralPropertyPage"));
    m_pType = NamedPageControl<QLineEdit>("TypeEdit", this);
    m_pType->setReadOnly(true);
    m_place = GeneralPageRows::MakePlace(this);
    // Entries are added in table order, so a list index is also an index into kDiagramPagePresets;
    // PresetIndexOf and OnPageSizeChosen both rely on that.
    m_pPageSize = new QComboBox(this);
    m_pPageSize->setObjectName(QStringLiteral("PageSizeCombo"));
    // The paper names stay as they are; "Custom" is a word of the interface.
    for (const DiagramPagePreset& preset : kDiagramPagePresets)
        m_pPageSize->addItem(preset.width == 0 ? tr("Custom") : QString::fromLatin1(preset.name));
    m_pWidth = new QLineEdit(this);
    m_pWidth->setObjectName(QStringLiteral("WidthEdit"));
    m_pHeight = new QLineEdit(this);
    m_pHeight->setObjectName(QStringLiteral("HeightEdit"));
    m_guid = GeneralPageRows::MakeGuid(this);
    m_pComment = GeneralPageRows::MakeComment(this);

    auto* grid = new QGridLayout(this);
    // The running row passes through the helpers, each continuing where the last stopped; row++
    // sits in the control's call so that its label, added just before, shares the row.
    int row = GeneralPageRows::NameAndCodeGridRows(*grid, 0, m_pName, m_code, this);
    grid->addWidget(new QLabel(tr("Type:"), this), row, 0);
    grid->addWidget(m_pType, row++, 1, 1, 2);
    row = GeneralPageRows::PlaceGridRows(*grid, row, m_place, this);
    grid->addWidget(new QLabel(tr("Pagesize"), this), row, 0);
    grid->addWidget(m_pPageSize, row++, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Width(mm):"), this), row, 0);
    grid->addWidget(m_pWidth, row++, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Height(mm):"), this), row, 0);
    grid->addWidget(m_pHeight, row++, 1, 1, 2);
    GeneralPageRows::GuidAndCommentGridRows(*grid, row, m_guid, m_pComment, this);
}

// Codes 1 to 9 map to nine consecutive string ids: 1 gives kUseCaseDiagramName itself, 9 the id
// eight further on. Those ids must stay together and in the order of the type codes. Any other
// code gives an empty text.
QString CDiagramGeneralPropertyPage::DiagramKindName(int diagramTypeCode)
{
    if (diagramTypeCode < 1 || diagramTypeCode > 9)
        return {};
    return StringTable::Text(StringTable::kUseCaseDiagramName + diagramTypeCode - 1);
}

void CDiagramGeneralPropertyPage::OnInitPage()
{
    GeneralPageRows::LoadSharedRows(*m_pElement, QString::fromStdString(m_pElement->GetName()), m_pName, m_code,
                                    m_guid, m_pComment);
    ShowPlaceOfElement(m_pElement, m_place.label, m_place.owner, m_place.package);

    m_pType->setText(DiagramKindName(m_pElement->GetType()));
    const ZySize& size = m_pElement->GetPageSize();
    m_pWidth->setText(QString::number(size.cx));
    m_pHeight->setText(QString::number(size.cy));
    // Setting the index in code does not emit activated, so OnPageSizeChosen does not run and a
    // stored 149 x 210 is shown as A5 without being rewritten to 210 x 148.
    m_pPageSize->setCurrentIndex(PresetIndexOf(size.cx, size.cy));

    if (!WatchUnlessLinked(*this, *m_pElement, m_pName, m_code, m_guid, m_pComment,
                           {m_pPageSize, m_pWidth, m_pHeight}))
        return;
    // The list follows the size typed: it names no paper the size is not.
    const auto sizeTyped = [this] {
        // Text that is no number reads as 0, which fits no paper, so a cleared field switches the
        // list to "Custom". textEdited comes only from the user's typing, so the setText calls in
        // OnPageSizeChosen do not lead back here.
        m_pPageSize->setCurrentIndex(
            PresetIndexOf(m_pWidth->text().trimmed().toInt(), m_pHeight->text().trimmed().toInt()));
        SetModified(true);
    };
    connect(m_pWidth, &QLineEdit::textEdited, this, sizeTyped);
    connect(m_pHeight, &QLineEdit::textEdited, this, sizeTyped);
    connect(m_pPageSize, &QComboBox::activated, this, &CDiagramGeneralPropertyPage::OnPageSizeChosen);
}

// Picking a paper overwrites both sides with the landscape preset, so a portrait 210 x 297 becomes
// 297 x 210 when A4 is picked.
void CDiagramGeneralPropertyPage::OnPageSizeChosen(int index)
{
    if (index < 0 || index >= static_cast<int>(std::size(kDiagramPagePresets)))
        return;
    const DiagramPagePreset& preset = kDiagramPagePresets[index];
    const bool custom = index == 0;
    if (!custom) {
        m_pWidth->setText(QString::number(preset.width));
        m_pHeight->setText(QString::number(preset.height));
    }
    // A picked paper locks both sides; picking "Custom" unlocks them with their values kept.
    m_pWidth->setReadOnly(!custom);
    m_pHeight->setReadOnly(!custom);
    SetModified(true);
}

// Writes side even when it returns false (0 for text that is no number), so use it only after
// true. Without UI services a bad value is still refused, just without a message.
bool CDiagramGeneralPropertyPage::ReadPageSide(QLineEdit* field, int& side)
{
    bool isNumber = false;
    side = field->text().trimmed().toInt(&isNumber);
    if (isNumber && side >= kMinPageSide && side <= kMaxPageSide)
        return true;
    if (IUiServices* services = Context().services)
        services->ShowText(StringTable::Text(StringTable::kValueOutOfRange).arg(kMinPageSide).arg(kMaxPageSide),
                           StringTable::Text(StringTable::kAppTitle));
    field->setFocus();
    field->selectAll();
    return false;
}

bool CDiagramGeneralPropertyPage::OnKillActive()
{
    int width = 0;
    int height = 0;
    // The || stops at the first bad field, so one message appears and the focus stays on that
    // field.
    if (!ReadPageSide(m_pHeight, height) || !ReadPageSide(m_pWidth, width))
        return false;
    // Without UI services the GUID and name checks are skipped and the page may be left once the
    // size is in range.
    IUiServices* services = Context().services;
    if (!services)
        return true;
    // Only a changed name is checked.
    const std::string name = m_pName->text().toStdString();
    const bool unchanged = name == m_pElement->GetName();
    ZyPackage* package = m_pElement->GetParentPkg();
    // A name counts as taken when the parent package finds a diagram of the same type under it;
    // without a parent package no clash is reported.
    return CheckGuidAndNames(*services, m_pElement, m_guid, name, unchanged, [&] {
        return !unchanged && package && package->SearchDiagram(name, m_pElement->GetType());
    });
}

void CDiagramGeneralPropertyPage::OnPageSave()
{
    GeneralPageRows::SaveGuid(Context().services, m_guid, *m_pElement);
    m_pElement->SetCodeName(m_code.code->text().toStdString());
    m_pElement->SetComment(m_pComment->toPlainText().toStdString());
    bool widthRead = false;
    bool heightRead = false;
    const ZySize size(m_pWidth->text().trimmed().toInt(&widthRead), m_pHeight->text().trimmed().toInt(&heightRead));
    // The tests run left to right: SetPageSize is reached only with two parsed numbers that differ
    // from the stored size, and the diagram is rebuilt only if it returns true. Otherwise the
    // stored size stays as it is.
    if (widthRead && heightRead && size != m_pElement->GetPageSize() && m_pElement->SetPageSize(size)) {
        if (Context().switchboard)
            Context().switchboard->RebuildDiagram(m_pElement);
    }
    const std::string name = m_pName->text().toStdString();
    // Compared before storing, so saving other edits does not retitle the diagram.
    if (name != m_pElement->GetName()) {
        m_pElement->SetName(name);
        if (Context().switchboard)
            Context().switchboard->RetitleDiagram(m_pElement);
    }
}
