#include "CAttributeSettingPropertyPage.h"

#include <algorithm>
#include <memory>

#include <QAction>
#include <QDialog>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "CGridPageToolBar.h"
#include "CMethodPropertySheet.h"
#include "COverrideMethodOfClassDialog.h"
#include "CZyComboGridCtrl.h"
#include "ElementTypeCode.h"
#include "IUiServices.h"
#include "MemberGeneration.h"
#include "PropertySheetContext.h"
#include "SharedTextTables.h"
#include "StringTable.h"
#include "ZyAttribute.h"
#include "ZyClass.h"
#include "ZyClassifier.h"
#include "ZyFactory.h"
#include "ZyMethod.h"

namespace {

constexpr int kMemberGridInlineFlag = 0x400;
constexpr int kMemberGridVisibleBits = 0x3;

QString MemberGridCaption(int mode)
{
    switch (mode) {
    case CAttributeSettingPropertyPage::MemberGridAttributes:
        return StringTable::Text(StringTable::kAttributeGridTab);
    default:
        return StringTable::Text(StringTable::kMethodGridTab);
    }
}

QString MemberGridText(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string MemberGridString(const QString& text)
{
    return text.toStdString();
}

QString MemberGridYesNo(bool yes)
{
    return yes ? QStringLiteral("Yes") : QStringLiteral("No");
}

template <size_t N> QStringList MemberGridChoices(const std::array<const char*, N>& names)
{
    QStringList choices;
    for (const char* name : names)
        choices << QString::fromUtf8(name);
    return choices;
}

// The cell text of visibility bits; none leaves the cell as it is.
QString MemberGridVisibilityText(int flags)
{
    switch (flags & kMemberGridVisibleBits) {
    case VisibilityPrivate:
        return QStringLiteral("private");
    case VisibilityProtected:
        return QStringLiteral("protected");
    case VisibilityPublic:
        return QStringLiteral("public");
    default:
        return {};
    }
}

// Any other text keeps the member's visibility.
int MemberGridStoreVisibility(int flags, const QString& text)
{
    int bits = -1;
    if (text == QLatin1String("public"))
        bits = VisibilityPublic;
    else if (text == QLatin1String("private"))
        bits = VisibilityPrivate;
    else if (text == QLatin1String("protected"))
        bits = VisibilityProtected;
    return bits < 0 ? flags : (flags & ~kMemberGridVisibleBits) | bits;
}

int MemberGridFlag(int flags, int bit, bool set)
{
    return set ? (flags | bit) : (flags & ~bit);
}

struct MemberGridKindWidths
{
    int mode;
    int kind;
    std::vector<int> widths;
    bool buttons;
};

// Width 0 hides a column; its cells are still stored on Apply.
const MemberGridKindWidths kMemberGridKindWidths[] = {
    {1, 0, {100, 100, 80, 80, 100}, true},
    {1, 1, {100, 0, 0, 0, 100}, false},
    {1, 2, {100, 100, 0, 0, 0}, false},
    {1, 3, {100, 100, 0, 80, 100}, false},
    {1, 4, {100, 100, 0, 0, 0}, false},
    {2, 0, {100, 120, 80, 80, 80, 80, 80}, true},
    {2, 1, {100, 120, 0, 80, 0, 0, 0}, false},
    {2, 2, {100, 0, 0, 0, 0, 0, 0}, false},
    {2, 3, {100, 0, 0, 0, 0, 0, 0}, false},
};

} // namespace

CAttributeSettingPropertyPage::CAttributeSettingPropertyPage(ZyClassifier* owner, int mode,
                                                             PropertySheetContext& context, QWidget* parent)
    : CMemberGridPage(MemberGridCaption(mode), context, parent), m_pClassifier(owner), m_iMode(mode)
{
    BuildLayout();
    connect(ToolBar()->PropertiesAction(), &QAction::triggered, this, &CAttributeSettingPropertyPage::OnProperties);
}

void CAttributeSettingPropertyPage::BuildLayout()
{
    Grid()->setObjectName(QStringLiteral("MemberGrid"));
    auto* buttons = new QHBoxLayout;
    m_pFirstButton = new QPushButton(this);
    m_pFirstButton->setObjectName(QStringLiteral("FirstButton"));
    m_pSecondButton = new QPushButton(this);
    m_pSecondButton->setObjectName(QStringLiteral("SecondButton"));
    buttons->addStretch();
    buttons->addWidget(m_pFirstButton);
    buttons->addWidget(m_pSecondButton);
    buttons->addStretch();
    m_pLayout->addLayout(buttons);
}

void CAttributeSettingPropertyPage::OnInitPage()
{
    switch (m_iMode) {
    case MemberGridAttributes:
        m_pFirstButton->setText(StringTable::Text(StringTable::kAddAccessors));
        m_pSecondButton->setText(StringTable::Text(StringTable::kAddSetors));
        m_pFirstButton->setEnabled(false);
        m_pSecondButton->setEnabled(false);
        connect(m_pFirstButton, &QPushButton::clicked, this, &CAttributeSettingPropertyPage::AddGetter);
        connect(m_pSecondButton, &QPushButton::clicked, this, &CAttributeSettingPropertyPage::AddSetter);
        break;
    case MemberGridOperations:
        m_pFirstButton->setText(StringTable::Text(StringTable::kAddMember));
        m_pSecondButton->setText(StringTable::Text(StringTable::kOverrideVirtualMethods));
        connect(m_pFirstButton, &QPushButton::clicked, this, &CAttributeSettingPropertyPage::ShowAddMemberMenu);
        connect(m_pSecondButton, &QPushButton::clicked, this, &CAttributeSettingPropertyPage::AddOverrideMethods);
        break;
    default:
        m_pFirstButton->hide();
        m_pSecondButton->hide();
        break;
    }
    BuildGrid();

    // The owner's members, in its order, then the blank new-entry row.
    if (m_iMode == MemberGridAttributes) {
        if (auto* owner = dynamic_cast<ZyClass*>(m_pClassifier))
            m_vecAttributes = owner->m_vecAttributes;
    } else if (m_pClassifier) {
        m_vecMethods = m_pClassifier->m_vecMethods;
    }
    LoadRows();
    FinishLoading();
}

void CAttributeSettingPropertyPage::BuildGrid()
{
    const QStringList types = MemberGridChoices(g_strTypeNames);
    const QStringList visibilities = MemberGridChoices(g_strVisibilityNames);
    std::vector<int> headers;
    switch (m_iMode) {
    case MemberGridAttributes:
        headers = {StringTable::kCheckColumn,          StringTable::kMemberNameColumn,
                   StringTable::kMemberTypeColumn,     StringTable::kMemberVisibilityColumn,
                   StringTable::kMemberStaticColumn,   StringTable::kInitialValueColumn};
        break;
    default:
        headers = {StringTable::kCheckColumn,     StringTable::kOperationNameColumn,
                   StringTable::kReturnTypeColumn, StringTable::kOperationVisibilityColumn,
                   StringTable::kOperationStaticColumn, StringTable::kVirtualColumn,
                   StringTable::kAbstractColumn,  StringTable::kInlineColumn};
        break;
    }
    QStringList texts;
    for (int id : headers)
        texts << StringTable::Text(id);
    SetUpGrid(texts);
    CZyComboGridCtrl* grid = Grid();
    switch (m_iMode) {
    case MemberGridAttributes:
        grid->AddUniqueColumn(1);
        grid->SetComboColumn(2, types);
        grid->SetComboColumn(3, visibilities);
        grid->AddCheckColumn(4);
        break;
    default:
        if (m_iMode == MemberGridInterfaceOperations)
            grid->AddUniqueColumn(1);
        grid->SetComboColumn(2, types);
        grid->SetComboColumn(3, visibilities);
        for (int col = 4; col <= 7; ++col)
            grid->AddCheckColumn(col);
        grid->AddColumnPair(4, 5);
        grid->AddColumnPair(4, 6);
        break;
    }
    ApplyColumnWidths();
}

void CAttributeSettingPropertyPage::ApplyColumnWidths()
{
    // A kind without a row of its own keeps the columns of kind 0.
    for (const MemberGridKindWidths& row : kMemberGridKindWidths) {
        const int mode = m_iMode == MemberGridInterfaceOperations ? MemberGridOperations : m_iMode;
        if (row.mode != mode || row.kind != 0)
            continue;
        for (size_t col = 0; col < row.widths.size(); ++col)
            Grid()->SetColumnWidth(static_cast<int>(col) + 1, row.widths[col]);
    }
}

void CAttributeSettingPropertyPage::OnPageSetKind(int subKind)
{
    m_iSubKind = subKind;
    if (m_iMode == MemberGridInterfaceOperations)
        return;
    for (const MemberGridKindWidths& row : kMemberGridKindWidths) {
        if (row.mode != m_iMode || row.kind != subKind)
            continue;
        for (size_t col = 0; col < row.widths.size(); ++col) {
            const int gridCol = static_cast<int>(col) + 1;
            Grid()->setColumnHidden(gridCol, row.widths[col] == 0);
            if (row.widths[col] > 0)
                Grid()->SetColumnWidth(gridCol, row.widths[col]);
        }
        ShowButtons(row.buttons);
        return;
    }
}

void CAttributeSettingPropertyPage::ShowButtons(bool shown)
{
    m_pFirstButton->setVisible(shown);
    m_pSecondButton->setVisible(shown);
}

int CAttributeSettingPropertyPage::EntryCount() const
{
    switch (m_iMode) {
    case MemberGridAttributes:
        return static_cast<int>(m_vecAttributes.size());
    default:
        return static_cast<int>(m_vecMethods.size());
    }
}

void CAttributeSettingPropertyPage::FillRow(int row, int index)
{
    const auto at = static_cast<size_t>(index);
    switch (m_iMode) {
    case MemberGridAttributes:
        FillAttributeRow(*m_vecAttributes[at], row);
        break;
    default:
        FillMethodRow(*m_vecMethods[at], row);
        break;
    }
}

// Types show as they are stored: the item views need no doubled "&".
void CAttributeSettingPropertyPage::FillAttributeRow(const ZyAttribute& attribute, int row)
{
    Grid()->SetItemText(row, 1, MemberGridText(attribute.GetName()));
    Grid()->SetItemText(row, 2, MemberGridText(attribute.GetType()));
    if (const QString visibility = MemberGridVisibilityText(attribute.GetAttr()); !visibility.isEmpty())
        Grid()->SetItemText(row, 3, visibility);
    Grid()->SetItemText(row, 4, MemberGridYesNo(attribute.GetAttr() & FlagStatic));
    Grid()->SetItemText(row, 5, MemberGridText(attribute.GetInitialValue()));
}

void CAttributeSettingPropertyPage::FillMethodRow(const ZyMethod& method, int row)
{
    Grid()->SetItemText(row, 1, MemberGridText(method.GetName()));
    Grid()->SetItemText(row, 2, MemberGridText(method.GetReturnType()));
    if (const QString visibility = MemberGridVisibilityText(method.GetAttr()); !visibility.isEmpty())
        Grid()->SetItemText(row, 3, visibility);
    Grid()->SetItemText(row, 4, MemberGridYesNo(method.GetAttr() & FlagStatic));
    Grid()->SetItemText(row, 5, MemberGridYesNo(method.GetAttr() & FlagVirtual));
    Grid()->SetItemText(row, 6, MemberGridYesNo(method.GetAttr() & FlagAbstract));
    Grid()->SetItemText(row, 7, MemberGridYesNo(method.GetAttr() & kMemberGridInlineFlag));
}

void CAttributeSettingPropertyPage::StoreAttributeRow(int row, ZyAttribute& attribute) const
{
    attribute.SetName(MemberGridString(Grid()->GetItemText(row, 1)));
    attribute.SetType(MemberGridString(Grid()->GetItemText(row, 2)));
    int flags = MemberGridStoreVisibility(attribute.GetAttr(), Grid()->GetItemText(row, 3));
    flags = MemberGridFlag(flags, FlagStatic, Grid()->GetItemText(row, 4) == QLatin1String("Yes"));
    attribute.SetAttr(flags);
    attribute.SetInitialValue(MemberGridString(Grid()->GetItemText(row, 5)));
}

void CAttributeSettingPropertyPage::StoreMethodRow(int row, ZyMethod& method) const
{
    method.SetName(MemberGridString(Grid()->GetItemText(row, 1)));
    method.SetReturnType(MemberGridString(Grid()->GetItemText(row, 2)));
    int flags = MemberGridStoreVisibility(method.GetAttr(), Grid()->GetItemText(row, 3));
    const int bits[] = {FlagStatic, FlagVirtual, FlagAbstract, kMemberGridInlineFlag};
    for (int col = 4; col <= 7; ++col)
        flags = MemberGridFlag(flags, bits[col - 4], Grid()->GetItemText(row, col) == QLatin1String("Yes"));
    method.SetAttr(flags);
}

// Names are compared with what the rows show, typed edits included.
ZyAttribute* CAttributeSettingPropertyPage::FindAttributeByName(const ZyAttribute& attribute) const
{
    const QString name = MemberGridText(attribute.GetName());
    for (size_t index = 0; index < m_vecAttributes.size(); ++index)
        if (m_vecAttributes[index] != &attribute && Grid()->GetItemText(static_cast<int>(index) + 1, 1) == name)
            return m_vecAttributes[index];
    return nullptr;
}

ZyMethod* CAttributeSettingPropertyPage::FindMethodByName(const ZyMethod& method) const
{
    const QString name = MemberGridText(method.GetName());
    for (size_t index = 0; index < m_vecMethods.size(); ++index)
        if (m_vecMethods[index] != &method && Grid()->GetItemText(static_cast<int>(index) + 1, 1) == name)
            return m_vecMethods[index];
    return nullptr;
}

unsigned long CAttributeSettingPropertyPage::TempCounter() const
{
    switch (m_iMode) {
    case MemberGridAttributes:
        return ZyAttribute::GetTempNumber();
    default:
        return ZyMethod::GetTempNumber();
    }
}

void CAttributeSettingPropertyPage::MarkTempCounter(bool beforeMaking)
{
    if (beforeMaking && !m_bTempCounterMarked) {
        m_bTempCounterMarked = true;
        m_ulTempCounterBefore = TempCounter();
    }
    if (!beforeMaking)
        m_ulTempCounterAfter = TempCounter();
}

ZyAttribute* CAttributeSettingPropertyPage::NewAttribute(int kind)
{
    MarkTempCounter(true);
    ZyAttribute* attribute = ZyFactory().ProduceAttribute(kind);
    while (FindAttributeByName(*attribute))
        attribute->SetName(ZyAttribute::GetTempName(0));
    MarkTempCounter(false);
    return attribute;
}

ZyMethod* CAttributeSettingPropertyPage::NewMethod(int kind, bool interfaceVirtual)
{
    MarkTempCounter(true);
    ZyMethod* method = ZyFactory().ProduceMethod(kind);
    while (FindMethodByName(*method))
        method->SetName(ZyMethod::GetTempName(0));
    MarkTempCounter(false);
    if (interfaceVirtual)
        method->SetAttr(method->GetAttr() | FlagVirtual);
    return method;
}

// An interface's operation is virtual when appended, and an inserted one a
// plain operation.
void CAttributeSettingPropertyPage::MakeEntry(int index, bool appended)
{
    const auto at = static_cast<std::ptrdiff_t>(index);
    switch (m_iMode) {
    case MemberGridAttributes: {
        ZyAttribute* attribute = NewAttribute(m_iSubKind);
        m_vecAttributes.insert(m_vecAttributes.begin() + at, attribute);
        m_vecNewAttributes.push_back(attribute);
        break;
    }
    default: {
        const bool interfacePage = m_iMode == MemberGridInterfaceOperations;
        ZyMethod* method = appended ? NewMethod(m_iSubKind, interfacePage) : NewMethod(interfacePage ? 0 : m_iSubKind, false);
        m_vecMethods.insert(m_vecMethods.begin() + at, method);
        m_vecNewMethods.push_back(method);
        break;
    }
    }
}

void* CAttributeSettingPropertyPage::CopyOfRow(int row) const
{
    const auto at = static_cast<size_t>(row - 1);
    switch (m_iMode) {
    case MemberGridAttributes: {
        ZyAttribute* copy = m_vecAttributes[at]->Duplicate();
        StoreAttributeRow(row, *copy);
        return copy;
    }
    default: {
        ZyMethod* copy = m_vecMethods[at]->Duplicate();
        StoreMethodRow(row, *copy);
        return copy;
    }
    }
}

void CAttributeSettingPropertyPage::DestroyMember(void* member) const
{
    ZyFactory factory;
    switch (m_iMode) {
    case MemberGridAttributes: {
        auto* attribute = static_cast<ZyAttribute*>(member);
        factory.DestoryAttribute(&attribute);
        break;
    }
    default: {
        auto* method = static_cast<ZyMethod*>(member);
        factory.DestoryMethod(&method);
        break;
    }
    }
}

void CAttributeSettingPropertyPage::DestroyClip()
{
    if (m_pClip)
        DestroyMember(m_pClip);
    m_pClip = nullptr;
}

void CAttributeSettingPropertyPage::CopyToClipboard(int, int row)
{
    DestroyClip();
    m_pClip = CopyOfRow(row);
}

// The member leaves the shown list; a removed one is freed on Apply (or, if
// the page made it, on Cancel with the other new ones).
void CAttributeSettingPropertyPage::TakeOut(int index)
{
    const auto at = static_cast<std::ptrdiff_t>(index);
    const auto pos = static_cast<size_t>(index);
    switch (m_iMode) {
    case MemberGridAttributes:
        m_vecRemovedAttributes.push_back(m_vecAttributes[pos]);
        m_vecAttributes.erase(m_vecAttributes.begin() + at);
        break;
    default:
        m_vecRemovedMethods.push_back(m_vecMethods[pos]);
        m_vecMethods.erase(m_vecMethods.begin() + at);
        break;
    }
}

void CAttributeSettingPropertyPage::PasteEntry(int index)
{
    const auto at = static_cast<std::ptrdiff_t>(index);
    switch (m_iMode) {
    case MemberGridAttributes: {
        ZyAttribute* attribute = static_cast<ZyAttribute*>(m_pClip)->Duplicate();
        MarkTempCounter(true);
        while (FindAttributeByName(*attribute))
            attribute->SetName(ZyAttribute::GetTempName(0));
        MarkTempCounter(false);
        m_vecAttributes.insert(m_vecAttributes.begin() + at, attribute);
        m_vecNewAttributes.push_back(attribute);
        break;
    }
    default: {
        ZyMethod* method = static_cast<ZyMethod*>(m_pClip)->Duplicate();
        MarkTempCounter(true);
        while (FindMethodByName(*method))
            method->SetName(ZyMethod::GetTempName(0));
        MarkTempCounter(false);
        m_vecMethods.insert(m_vecMethods.begin() + at, method);
        m_vecNewMethods.push_back(method);
        break;
    }
    }
}

void CAttributeSettingPropertyPage::SwapEntries(int first, int second)
{
    const auto a = static_cast<size_t>(first);
    const auto b = static_cast<size_t>(second);
    switch (m_iMode) {
    case MemberGridAttributes:
        std::swap(m_vecAttributes[a], m_vecAttributes[b]);
        break;
    default:
        std::swap(m_vecMethods[a], m_vecMethods[b]);
        break;
    }
}

void CAttributeSettingPropertyPage::OnProperties()
{
    const CCellID focus = Grid()->GetFocusCell();
    if (!IsEntryRow(focus.row) ||
        (m_iMode != MemberGridOperations && m_iMode != MemberGridInterfaceOperations))
        return;
    // Opens over this page's sheet, at its size.
    const QRect rect = window()->geometry().translated(30, 30);
    CMethodPropertySheet sheet(m_pClassifier, m_vecMethods[static_cast<size_t>(focus.row - 1)],
                               StringTable::kOperationProperties, rect, Context());
    if (m_iMode == MemberGridOperations)
        sheet.SetMethodKind(m_iSubKind);
    // The sheet shows the operation as its row stands, typed edits included.
    sheet.ShowAsTyped(MemberGridString(Grid()->GetItemText(focus.row, 1)),
                      MemberGridString(Grid()->GetItemText(focus.row, 2)));
    sheet.DoModal();
}

void CAttributeSettingPropertyPage::OnGridCellClick(int row, int col)
{
    CMemberGridPage::OnGridCellClick(row, col);
    const bool valid = col >= 0 && row >= 1 && row < Grid()->GetRowCount();
    Command("PropertiesAction")
        ->setEnabled(valid && (m_iMode == MemberGridOperations || m_iMode == MemberGridInterfaceOperations));
    if (m_iMode == MemberGridAttributes) {
        ShowButtons(m_iSubKind == 0);
        if (m_iSubKind == 0)
            UpdateAccessorButtons(valid ? row : -1);
    } else if (m_iMode == MemberGridOperations) {
        ShowButtons(m_iSubKind == 0);
    }
}

void CAttributeSettingPropertyPage::UpdateAccessorButtons(int row)
{
    CAttributeSettingPropertyPage* operations = OperationsPage();
    if (!IsEntryRow(row) || !operations) {
        m_pFirstButton->setEnabled(false);
        m_pSecondButton->setEnabled(false);
        return;
    }
    std::unique_ptr<ZyAttribute> attribute(ScratchAttribute(row));
    std::vector<ZyMethod*> existing = operations->ScratchOperations();
    bool getter = false;
    bool setter = false;
    for (const ZyMethod* method : existing) {
        getter = getter || MemberGeneration::IsAccessorPresent(MemberGeneration::Kind::Getter, *attribute, *method);
        setter = setter || MemberGeneration::IsAccessorPresent(MemberGeneration::Kind::Setter, *attribute, *method);
    }
    DestroyScratch(existing);
    m_pFirstButton->setEnabled(!getter);
    m_pSecondButton->setEnabled(!setter);
}

ZyAttribute* CAttributeSettingPropertyPage::ScratchAttribute(int row) const
{
    return static_cast<ZyAttribute*>(CopyOfRow(row));
}

std::vector<ZyMethod*> CAttributeSettingPropertyPage::ScratchOperations() const
{
    std::vector<ZyMethod*> copies;
    copies.reserve(m_vecMethods.size());
    for (size_t index = 0; index < m_vecMethods.size(); ++index)
        copies.push_back(static_cast<ZyMethod*>(CopyOfRow(static_cast<int>(index) + 1)));
    return copies;
}

void CAttributeSettingPropertyPage::DestroyScratch(std::vector<ZyMethod*>& methods)
{
    ZyFactory factory;
    for (ZyMethod*& method : methods)
        factory.DestoryMethod(&method);
    methods.clear();
}

CAttributeSettingPropertyPage* CAttributeSettingPropertyPage::OperationsPage()
{
    if (m_pOperationsPage)
        return m_pOperationsPage;
    for (auto* page : window()->findChildren<CAttributeSettingPropertyPage*>())
        if (page->Mode() == MemberGridOperations && page->m_pClassifier == m_pClassifier)
            return m_pOperationsPage = page;
    return nullptr;
}

void CAttributeSettingPropertyPage::AppendGeneratedOperation(ZyMethod* method)
{
    m_vecMethods.push_back(method);
    m_vecNewMethods.push_back(method);
    ShowAppendedEntry();
}

void CAttributeSettingPropertyPage::AddAccessor(bool getter)
{
    const int row = Grid()->GetFocusCell().row;
    CAttributeSettingPropertyPage* operations = OperationsPage();
    if (m_iMode != MemberGridAttributes || !IsEntryRow(row) || !operations)
        return;
    const auto kind = getter ? MemberGeneration::Kind::Getter : MemberGeneration::Kind::Setter;
    std::unique_ptr<ZyAttribute> attribute(ScratchAttribute(row));
    std::vector<ZyMethod*> existing = operations->ScratchOperations();
    const bool present = std::any_of(existing.begin(), existing.end(), [&](const ZyMethod* method) {
        return MemberGeneration::IsAccessorPresent(kind, *attribute, *method);
    });
    DestroyScratch(existing);
    if (present)
        return;
    operations->AppendGeneratedOperation(MemberGeneration::MakeAccessor(kind, *attribute));
    (getter ? m_pFirstButton : m_pSecondButton)->setEnabled(false);
    SetModified(true);
}

void CAttributeSettingPropertyPage::AddGetter()
{
    AddAccessor(true);
}

void CAttributeSettingPropertyPage::AddSetter()
{
    AddAccessor(false);
}

void CAttributeSettingPropertyPage::ShowAddMemberMenu()
{
    if (m_iMode != MemberGridOperations || !m_pClassifier)
        return;
    if (!m_pAddMemberMenu) {
        m_pAddMemberMenu = new QMenu(this);
        m_pAddMemberMenu->setObjectName(QStringLiteral("AddMemberMenu"));
        struct Item
        {
            const char* name;
            int text;
            void (CAttributeSettingPropertyPage::*command)();
        };
        const Item items[] = {
            {"AddDefaultConstructor", StringTable::kAddDefaultConstructor,
             &CAttributeSettingPropertyPage::AddDefaultConstructor},
            {"AddDestructor", StringTable::kAddDestructor, &CAttributeSettingPropertyPage::AddDestructor},
            {"AddCopyConstructor", StringTable::kAddCopyConstructor,
             &CAttributeSettingPropertyPage::AddCopyConstructor},
            {"AddDuplicateOperation", StringTable::kAddDuplicateOperation,
             &CAttributeSettingPropertyPage::AddDuplicateOperation},
        };
        for (const Item& item : items) {
            QAction* action = m_pAddMemberMenu->addAction(StringTable::Text(item.text));
            action->setObjectName(QString::fromLatin1(item.name));
            const auto command = item.command;
            connect(action, &QAction::triggered, this, [this, command]() { (this->*command)(); });
        }
    }
    std::vector<ZyMethod*> existing = ScratchOperations();
    const MemberGeneration::MenuMarks marks = MemberGeneration::MarkPresentMembers(
        std::vector<const ZyMethod*>(existing.begin(), existing.end()), TypedClassName());
    DestroyScratch(existing);
    const QList<QAction*> actions = m_pAddMemberMenu->actions();
    actions[0]->setEnabled(!marks.defaultConstructor);
    actions[1]->setEnabled(!marks.destructor);
    actions[2]->setEnabled(!marks.copyConstructor);
    actions[3]->setEnabled(!marks.assignment);
    m_pAddMemberMenu->popup(m_pFirstButton->mapToGlobal(m_pFirstButton->rect().bottomLeft()));
}

// A name typed on the General page and not yet applied counts: the special
// members are named after the class as the sheet shows it.
std::string CAttributeSettingPropertyPage::TypedClassName() const
{
    if (Sheet())
        if (const QString typed = Sheet()->TypedCodeName(); !typed.isEmpty())
            return MemberGridString(typed);
    return m_pClassifier ? m_pClassifier->GetCodeName() : std::string();
}

void CAttributeSettingPropertyPage::AddSpecialMember(int kindNumber)
{
    if (m_iMode != MemberGridOperations || !m_pClassifier)
        return;
    const auto kind = static_cast<MemberGeneration::Kind>(kindNumber);
    const std::string className = TypedClassName();
    std::vector<ZyMethod*> existing = ScratchOperations();
    const bool present = std::any_of(existing.begin(), existing.end(), [&](const ZyMethod* method) {
        return MemberGeneration::IsSpecialMemberPresent(kind, className, *method);
    });
    DestroyScratch(existing);
    if (present)
        return;
    AppendGeneratedOperation(MemberGeneration::MakeSpecialMember(kind, className));
    SetModified(true);
}

void CAttributeSettingPropertyPage::AddDefaultConstructor()
{
    AddSpecialMember(static_cast<int>(MemberGeneration::Kind::DefaultConstructor));
}

void CAttributeSettingPropertyPage::AddDestructor()
{
    AddSpecialMember(static_cast<int>(MemberGeneration::Kind::Destructor));
}

void CAttributeSettingPropertyPage::AddCopyConstructor()
{
    AddSpecialMember(static_cast<int>(MemberGeneration::Kind::CopyConstructor));
}

void CAttributeSettingPropertyPage::AddDuplicateOperation()
{
    AddSpecialMember(static_cast<int>(MemberGeneration::Kind::Assignment));
}

void CAttributeSettingPropertyPage::AddOverrideMethods()
{
    if (m_iMode != MemberGridOperations || !m_pClassifier || !Context().services)
        return;
    std::vector<ZyMethod*> existing = ScratchOperations();
    COverrideMethodOfClassDialog dialog(this);
    dialog.SetClass(m_pClassifier);
    dialog.SetExistingMethods(&existing);
    const int result = Context().services->RunDialog(dialog);
    DestroyScratch(existing);
    if (result != QDialog::Accepted)
        return;
    for (ZyMethod* method : dialog.m_vecSelectedMethods)
        AppendGeneratedOperation(method);
    if (!dialog.m_vecSelectedMethods.empty())
        SetModified(true);
    dialog.m_vecSelectedMethods.clear();
}

void CAttributeSettingPropertyPage::OnPageSave()
{
    if (!IsLoaded())
        return;
    // Removed members and the clip are the page's to free now; new members
    // pass to the owner with the shown list.
    for (ZyAttribute* attribute : m_vecRemovedAttributes)
        DestroyMember(attribute);
    for (ZyMethod* method : m_vecRemovedMethods)
        DestroyMember(method);
    m_vecRemovedAttributes.clear();
    m_vecRemovedMethods.clear();
    DestroyClip();
    for (int row = 1; row <= EntryCount(); ++row) {
        const auto at = static_cast<size_t>(row - 1);
        switch (m_iMode) {
        case MemberGridAttributes:
            StoreAttributeRow(row, *m_vecAttributes[at]);
            break;
        default:
            StoreMethodRow(row, *m_vecMethods[at]);
            break;
        }
    }
    switch (m_iMode) {
    case MemberGridAttributes:
        if (auto* owner = dynamic_cast<ZyClass*>(m_pClassifier))
            owner->SetAttributes(m_vecAttributes);
        break;
    default:
        if (m_pClassifier)
            m_pClassifier->SetMethods(m_vecMethods);
        break;
    }
    m_vecNewAttributes.clear();
    m_vecNewMethods.clear();
    m_bTempCounterMarked = false;
    if (m_pClassifier)
        m_pClassifier->SetModifyFlag(true);
}

void CAttributeSettingPropertyPage::OnPageCancel()
{
    // Removed members that the owner had are still the owner's; those the
    // page made go with the other new ones.
    for (ZyAttribute* attribute : m_vecNewAttributes)
        DestroyMember(attribute);
    for (ZyMethod* method : m_vecNewMethods)
        DestroyMember(method);
    m_vecNewAttributes.clear();
    m_vecNewMethods.clear();
    m_vecRemovedAttributes.clear();
    m_vecRemovedMethods.clear();
    DestroyClip();
    if (m_bTempCounterMarked && TempCounter() == m_ulTempCounterAfter) {
        switch (m_iMode) {
        case MemberGridAttributes:
            ZyAttribute::SetTempNumber(m_ulTempCounterBefore);
            break;
        default:
            ZyMethod::SetTempNumber(m_ulTempCounterBefore);
            break;
        }
    }
    m_bTempCounterMarked = false;
    // The page no longer shows what it freed.
    m_vecAttributes.clear();
    m_vecMethods.clear();
}
