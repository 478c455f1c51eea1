/*
 * Fills a grid with the relations an element is an end of, and lets buttons act on the relation of
 * the focused row. Grid row r belongs to entry r - 1 of m_listRelations, because row 0 holds the
 * headers, so rows and identifiers must be added and removed together. The page keeps no relation
 * pointers: each button turns the focused row into an identifier and looks that up in the
 * element's current relation lists. A relation that has left the element is therefore found as
 * null instead of being used.
 */
#include "CRelationLinkPropertyPage.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

#include "CZyComboGridCtrl.h"
#include "ElementTypeCode.h"
#include "FrameSwitchboard.h"
#include "IUiServices.h"
#include "PropertySheetContext.h"
#include "StringTable.h"
#include "ZyObject.h"
#include "ZyRelation.h"
#include "ZyStaticObject.h"

namespace {

// A type without a case of its own is shown as an association.
int RelationKindNameId(int type)
{
    switch (type) {
    case TypeAggregationRelation: return StringTable::kAggregationKind;
    case TypeCompositionRelation: return StringTable::kCompositionKind;
    case TypeDependencyRelation: return StringTable::kDependencyKind;
    case TypeGeneralizationRelation: return StringTable::kGeneralizationKind;
    case TypeRealizeRelation: return StringTable::kRealizationKind;
    case TypeRelationshipOfNoteWithTheObject: return StringTable::kNoteKind;
    case TypeMessage: return StringTable::kMessageKind;
    case TypeTransition: return StringTable::kTransitionKind;
    default: return StringTable::kAssociationKind;
    }
}

ZyRelation* FindIn(const std::list<ZyRelation*>& list, const ZyGuid& guid)
{
    for (ZyRelation* relation : list)
        if (relation->GetGuid() == guid)
            return relation;
    return nullptr;
}

// A missing end gives an empty text. The type code is what makes the cast to ZyObject valid, so it
// must be tested first.
QString EndName(ZyStaticObject* end)
{
    if (!end)
        return {};
    if (end->GetType() == TypeObject) {
        std::string name;
        static_cast<ZyObject*>(end)->GetFullObjectName(name);
        return QString::fromStdString(name);
    }
    return QString::fromStdString(end->GetName());
}

} // namespace

CRelationLinkPropertyPage::CRelationLinkPropertyPage(ZyStaticObject* element, PropertySheetContext& context,
                                                     QWidget* parent)
    : CPropertyPageBase(tr("Navigation"), context, parent), m_pElement(element)
{
    setObjectName(QStringLiteral("CRelationLinkPropertyPage"));
    m_pGrid = new CZyComboGridCtrl(this);
    m_pGrid->setObjectName(QStringLiteral("NavigationGrid"));
    // With a new-entry row, a press on the last row would insert a row that has no identifier in
    // m_listRelations.
    m_pGrid->SetNewEntryRow(false);
    auto* gotoElement = new QPushButton(tr("Goto Element"), this);
    gotoElement->setObjectName(QStringLiteral("GotoElement"));
    auto* gotoRelation = new QPushButton(tr("Goto relation"), this);
    gotoRelation->setObjectName(QStringLiteral("GotoRelation"));
    auto* remove = new QPushButton(tr("Remove relation"), this);
    remove->setObjectName(QStringLiteral("RemoveRelation"));
    connect(gotoElement, &QPushButton::clicked, this, &CRelationLinkPropertyPage::OnGotoElement);
    connect(gotoRelation, &QPushButton::clicked, this, &CRelationLinkPropertyPage::OnGotoRelation);
    connect(remove, &QPushButton::clicked, this, &CRelationLinkPropertyPage::OnRemoveRelation);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(gotoElement);
    buttons->addWidget(gotoRelation);
    buttons->addWidget(remove);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pGrid, 1);
    layout->addLayout(buttons);
}

// The direction is seen from this element: for a relation from A to B, A's page shows "------>"
// and B, while B's page shows "<------" and A. A relation to itself counts as leaving. Column 0 is
// left alone because it holds the row title.
void CRelationLinkPropertyPage::FillRow(int row, const ZyRelation& relation)
{
    const bool leaving = relation.GetSource() == m_pElement;
    m_pGrid->SetItemText(row, 1, StringTable::Text(RelationKindNameId(relation.GetType())));
    m_pGrid->SetItemText(row, 2, leaving ? QStringLiteral("------>") : QStringLiteral("<------"));
    m_pGrid->SetItemText(row, 3, EndName(leaving ? relation.GetDest() : relation.GetSource()));
    m_pGrid->SetItemText(row, 4, QString::fromStdString(relation.GetName()));
}

void CRelationLinkPropertyPage::OnInitPage()
{
    // Row 0 becomes the header and column 0 the row titles, so relations start at row 1 and their
    // texts at column 1.
    m_pGrid->SetRowCount(1);
    m_pGrid->SetColumnCount(5);
    m_pGrid->SetFixedRowCount(1);
    m_pGrid->SetFixedColumnCount(1);
    m_pGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    const int headers[] = {StringTable::kCheckColumn, StringTable::kDescriptionColumn, StringTable::kDirectionColumn,
                           StringTable::kLinkElementColumn, StringTable::kRelationColumn};
    for (int col = 0; col < 5; ++col) {
        m_pGrid->SetItemText(0, col, StringTable::Text(headers[col]));
        m_pGrid->SetColumnWidth(col, kColumnWidths[col]);
    }
    if (!m_pElement)
        return;
    // Leaving relations first, then arriving ones; a relation to itself once.
    std::vector<const ZyRelation*> relations(m_pElement->GetSourceRelationList().begin(),
                                             m_pElement->GetSourceRelationList().end());
    for (const ZyRelation* relation : m_pElement->GetDestRelationList())
        if (relation->GetSource() != relation->GetDest())
            relations.push_back(relation);
    for (const ZyRelation* relation : relations) {
        // The title is made from the row count before the insertion: with only the header the
        // count is 1, which is the new row's number.
        const int row = m_pGrid->InsertRow(CComboGridCtrl::RowTitle(m_pGrid->GetRowCount()));
        for (int col = 1; col < 5; ++col)
            m_pGrid->SetCellReadOnly(row, col);
        FillRow(row, *relation);
        m_listRelations.push_back(relation->GetGuid());
    }
    FitColumns();
}

void CRelationLinkPropertyPage::FitColumns()
{
    // A column grows to its longest text (a long element name stays whole),
    // never below its usual width.
    for (int col = 1; col < 5; ++col) {
        // The content width has to be set first, since the next line reads it back. With a usual
        // width of 95, content of 70 gives 95 and content of 130 gives 130.
        m_pGrid->resizeColumnToContents(col);
        m_pGrid->SetColumnWidth(col, std::max(kColumnWidths[col], m_pGrid->columnWidth(col)));
    }
}

// Rewrites the texts of the existing rows only. Relations made since the page was filled get no
// row here, and the pairing of rows and identifiers stays as it is.
void CRelationLinkPropertyPage::OnNamesChanged()
{
    if (!m_pElement)
        return;
    // A row whose relation went elsewhere keeps what it said.
    for (int row = 1; row <= static_cast<int>(m_listRelations.size()) && row < m_pGrid->GetRowCount(); ++row)
        if (const ZyRelation* relation = AttachedRelation(m_listRelations[row - 1]))
            FillRow(row, *relation);
    FitColumns();
}

// Returns 0 for no selection, which is free for that use because row 0 is the header. A result
// above 0 is a valid row of the grid and has an identifier at row - 1.
int CRelationLinkPropertyPage::SelectedRow() const
{
    const int row = m_pGrid->GetFocusCell().row;
    return row >= 1 && row < m_pGrid->GetRowCount() && row <= static_cast<int>(m_listRelations.size()) ? row : 0;
}

ZyRelation* CRelationLinkPropertyPage::SelectedRelation() const
{
    const int row = SelectedRow();
    if (!row || !m_pElement)
        return nullptr;
    return AttachedRelation(m_listRelations[row - 1]);
}

// Needs a non-null m_pElement, which both callers check first. A relation that still exists but no
// longer has this element as an end is not found.
ZyRelation* CRelationLinkPropertyPage::AttachedRelation(const ZyGuid& guid) const
{
    if (ZyRelation* relation = FindIn(m_pElement->GetSourceRelationList(), guid))
        return relation;
    return FindIn(m_pElement->GetDestRelationList(), guid);
}

void CRelationLinkPropertyPage::OnGotoElement()
{
    ZyRelation* relation = SelectedRelation();
    // A relation to itself has no other end to go to, so nothing opens.
    if (!relation || relation->GetSource() == relation->GetDest() || !Context().switchboard)
        return;
    ZyStaticObject* other = relation->GetSource() == m_pElement ? relation->GetDest() : relation->GetSource();
    if (!other)
        return;
    // A package has its own kind of property sheet; other ends open the element sheet.
    const PropertySheetKind kind = other->GetType() == TypePackage ? PropertySheetKind::Package : PropertySheetKind::Element;
    Context().switchboard->ShowProperties(other, PropertiesRequest(kind));
}

void CRelationLinkPropertyPage::OnGotoRelation()
{
    ZyRelation* relation = SelectedRelation();
    if (relation && Context().switchboard)
        Context().switchboard->ShowProperties(relation, PropertiesRequest(PropertySheetKind::Element));
}

// Asks first, then deletes the relation, and takes the row away last, so a refusal at any step
// leaves the grid and the identifiers untouched.
void CRelationLinkPropertyPage::OnRemoveRelation()
{
    const int row = SelectedRow();
    if (!row || !Context().services)
        return;
    // The extra text for the question stays empty when the context has no such callback or the
    // relation is already gone.
    const QString alsoChanged = Context().whatDeletingAlsoChanges && SelectedRelation()
                                    ? Context().whatDeletingAlsoChanges(SelectedRelation())
                                    : QString();
    if (Context().services->AskIrreversible(StringTable::kConfirmDelete, alsoChanged) != IUiServices::Answer::Ok)
        return;
    // Looked up anew after the question instead of being kept from before it. Null means the
    // relation is no longer attached, and then only its row is left to remove.
    if (ZyRelation* relation = SelectedRelation()) {
        // A refusal is said, not passed off as a removal.
        if (relation->IsInLinkLibrary()) {
            Context().services->ShowMessage(StringTable::kInLinkingLibrary, IUiServices::Icon::Information);
            return;
        }
        // Without a delete callback, or when it reports failure, the row stays because the
        // relation does too.
        if (!Context().deleteElement || !Context().deleteElement(relation))
            return;
    }
    // The identifier and the grid row go together, otherwise later rows would point at the wrong
    // relations.
    m_listRelations.erase(m_listRelations.begin() + (row - 1));
    m_pGrid->DeleteRow(row);
    // The rows below moved up by one and need new titles: after removing row 2 of 4, the former
    // rows 3 and 4 are retitled as 2 and 3.
    for (int later = row; later < m_pGrid->GetRowCount(); ++later)
        m_pGrid->SetItemText(later, 0, CComboGridCtrl::RowTitle(later));
}
