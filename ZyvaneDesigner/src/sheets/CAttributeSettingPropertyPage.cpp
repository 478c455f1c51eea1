#include "CAttributeSettingPropertyPage.h"

#include <algorithm>
#include <memory>

#include <QAction>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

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
#include "ZyPara.h"

namespace {

constexpr int kMemberGridInlineFlag = 0x400;
constexpr int kMemberGridVisibleBits = 0x3;

QString MemberGridCaption(int mode)
{
    switch (mode) {
    case CAttributeSettingPropertyPage::MemberGridAttributes:
        return StringTable::Text(StringTable::kAttributeGridTab);
    case CAttributeSettingPropertyPage::MemberGridParameters:
        return StringTable::Text(StringTable::kParameterGridTab);
    default:
        return StringTable::Text(StringTable::kMethodGridTab);
    }
}

QString MemberGridRowLabel(int row)
{
    return QStringLiteral("Row %1").arg(row);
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
    {3, 0, {150, 100, 120}, false},
    {3, 2, {150, 0, 0}, false},
};

} // namespace

CAttributeSettingPropertyPage::CAttributeSettingPropertyPage(ZyClassifier* owner, int mode,
                                                             PropertySheetContext& context, QWidget* parent)
    : CPropertyPageBase(MemberGridCaption(mode), context, parent), m_pClassifier(owner), m_iMode(mode)
{
    BuildLayout();
}

CAttributeSettingPropertyPage::CAttributeSettingPropertyPage(ZyMethod* owner, PropertySheetContext& context,
                                                             QWidget* parent)
    : CPropertyPageBase(MemberGridCaption(MemberGridParameters), context, parent), m_pMethod(owner),
      m_iMode(MemberGridParameters)
{
    BuildLayout();
}

void CAttributeSettingPropertyPage::BuildLayout()
{
    auto* layout = new QVBoxLayout(this);
    m_pToolBar = new QToolBar(this);
    m_pToolBar->setObjectName(QStringLiteral("MemberToolBar"));
    m_pToolBar->setIconSize(QSize(16, 16));
    layout->addWidget(m_pToolBar);
    m_pGrid = new CZyComboGridCtrl(this);
    m_pGrid->setObjectName(QStringLiteral("MemberGrid"));
    layout->addWidget(m_pGrid, 1);
    auto* buttons = new QHBoxLayout;
    m_pFirstButton = new QPushButton(this);
    m_pFirstButton->setObjectName(QStringLiteral("FirstButton"));
    m_pSecondButton = new QPushButton(this);
    m_pSecondButton->setObjectName(QStringLiteral("SecondButton"));
    buttons->addStretch();
    buttons->addWidget(m_pFirstButton);
    buttons->addWidget(m_pSecondButton);
    buttons->addStretch();
    layout->addLayout(buttons);
    BuildToolBar();
}

void CAttributeSettingPropertyPage::BuildToolBar()
{
    struct Entry
    {
        const char* name;
        const char* text;
        int prompt;
        QStyle::StandardPixmap icon;
        void (CAttributeSettingPropertyPage::*command)();
        bool separatorBefore;
    };
    const Entry entries[] = {
        {"PropertiesAction", "Properties", StringTable::kGridPropertiesPrompt, QStyle::SP_FileDialogDetailedView,
         &CAttributeSettingPropertyPage::OnProperties, false},
        {"AddAction", "Add", StringTable::kGridAddPrompt, QStyle::SP_FileDialogNewFolder,
         &CAttributeSettingPropertyPage::OnAdd, true},
        {"InsertAction", "Insert", StringTable::kGridInsertPrompt, QStyle::SP_FileIcon,
         &CAttributeSettingPropertyPage::OnInsert, false},
        {"CutAction", "Cut", StringTable::kGridCutPrompt, QStyle::SP_DialogDiscardButton,
         &CAttributeSettingPropertyPage::OnCut, true},
        {"CopyAction", "Copy", StringTable::kGridCopyPrompt, QStyle::SP_DialogSaveButton,
         &CAttributeSettingPropertyPage::OnCopy, false},
        {"PasteAction", "Paste", StringTable::kGridPastePrompt, QStyle::SP_DialogOpenButton,
         &CAttributeSettingPropertyPage::OnPaste, false},
        {"DeleteAction", "Delete", StringTable::kGridDeletePrompt, QStyle::SP_TrashIcon,
         &CAttributeSettingPropertyPage::OnDelete, false},
        {"MoveUpAction", "Move up", 0, QStyle::SP_ArrowUp, &CAttributeSettingPropertyPage::OnMoveUp, true},
        {"MoveDownAction", "Move down", 0, QStyle::SP_ArrowDown, &CAttributeSettingPropertyPage::OnMoveDown, false},
    };
    for (const Entry& entry : entries) {
        if (entry.separatorBefore)
            m_pToolBar->addSeparator();
        QAction* action = m_pToolBar->addAction(style()->standardIcon(entry.icon), tr(entry.text));
        action->setObjectName(QString::fromLatin1(entry.name));
        if (entry.prompt != 0)
            action->setToolTip(StringTable::Text(entry.prompt).section(u'\n', 0, 0));
        const auto command = entry.command;
        connect(action, &QAction::triggered, this, [this, command]() { (this->*command)(); });
    }
}

QAction* CAttributeSettingPropertyPage::Command(const char* objectName) const
{
    return m_pToolBar->findChild<QAction*>(QString::fromLatin1(objectName));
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
    } else if (m_iMode == MemberGridParameters) {
        if (m_pMethod)
            m_vecParas = m_pMethod->m_vecParas;
    } else if (m_pClassifier) {
        m_vecMethods = m_pClassifier->m_vecMethods;
    }
    const int count = MemberCount();
    m_pGrid->setUpdatesEnabled(false);
    m_pGrid->SetRowCount(count + 2);
    for (int row = 1; row < count + 2; ++row)
        m_pGrid->SetItemText(row, 0, MemberGridRowLabel(row));
    for (int index = 0; index < count; ++index)
        FillRow(index + 1, index);
    m_pGrid->setUpdatesEnabled(true);

    m_pGrid->SetCellClickCallback([this](CZyComboGridCtrl*, int row, int col) { OnGridCellClick(row, col); });
    SetRowCommandsEnabled(false);
    connect(m_pGrid, &CComboGridCtrl::modified, this, [this]() { SetModified(true); });
    m_bLoaded = true;
}

void CAttributeSettingPropertyPage::BuildGrid()
{
    const int columns = m_iMode == MemberGridAttributes ? 6 : (m_iMode == MemberGridParameters ? 4 : 8);
    m_pGrid->SetUiServices(Context().services);
    m_pGrid->SetColumnCount(columns);
    m_pGrid->SetRowCount(2);
    m_pGrid->SetFixedRowCount(1);
    m_pGrid->SetFixedColumnCount(1);
    m_pGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    const QStringList types = MemberGridChoices(g_strTypeNames);
    const QStringList visibilities = MemberGridChoices(g_strVisibilityNames);
    std::vector<int> headers;
    switch (m_iMode) {
    case MemberGridAttributes:
        headers = {StringTable::kCheckColumn,          StringTable::kMemberNameColumn,
                   StringTable::kMemberTypeColumn,     StringTable::kMemberVisibilityColumn,
                   StringTable::kMemberStaticColumn,   StringTable::kInitialValueColumn};
        m_pGrid->AddUniqueColumn(1);
        m_pGrid->SetComboColumn(2, types);
        m_pGrid->SetComboColumn(3, visibilities);
        m_pGrid->AddCheckColumn(4);
        break;
    case MemberGridParameters:
        headers = {StringTable::kCheckColumn, StringTable::kParameterNameColumn, StringTable::kParameterTypeColumn,
                   StringTable::kParameterValueColumn};
        m_pGrid->SetComboColumn(2, types);
        break;
    default:
        headers = {StringTable::kCheckColumn,     StringTable::kOperationNameColumn,
                   StringTable::kReturnTypeColumn, StringTable::kOperationVisibilityColumn,
                   StringTable::kOperationStaticColumn, StringTable::kVirtualColumn,
                   StringTable::kAbstractColumn,  StringTable::kInlineColumn};
        if (m_iMode == MemberGridInterfaceOperations)
            m_pGrid->AddUniqueColumn(1);
        m_pGrid->SetComboColumn(2, types);
        m_pGrid->SetComboColumn(3, visibilities);
        for (int col = 4; col <= 7; ++col)
            m_pGrid->AddCheckColumn(col);
        m_pGrid->AddColumnPair(4, 5);
        m_pGrid->AddColumnPair(4, 6);
        break;
    }
    for (int col = 0; col < columns; ++col)
        m_pGrid->SetItemText(0, col, StringTable::Text(headers[static_cast<size_t>(col)]));
    m_pGrid->SetItemText(1, 0, MemberGridRowLabel(1));
    m_pGrid->SetNewRowCallback([this](CZyComboGridCtrl*, int row) { OnNewRow(row); });
    m_pGrid->SetColumnWidth(0, 60);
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
            m_pGrid->SetColumnWidth(static_cast<int>(col) + 1, row.widths[col]);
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
            m_pGrid->setColumnHidden(gridCol, row.widths[col] == 0);
            if (row.widths[col] > 0)
                m_pGrid->SetColumnWidth(gridCol, row.widths[col]);
        }
        if (m_iMode != MemberGridParameters)
            ShowButtons(row.buttons);
        return;
    }
}

void CAttributeSettingPropertyPage::ShowButtons(bool shown)
{
    m_pFirstButton->setVisible(shown);
    m_pSecondButton->setVisible(shown);
}

void CAttributeSettingPropertyPage::SetRowCommandsEnabled(bool enabled)
{
    for (const char* name :
         {"InsertAction", "CutAction", "CopyAction", "PasteAction", "DeleteAction", "MoveUpAction", "MoveDownAction"})
        Command(name)->setEnabled(enabled);
    Command("PropertiesAction")
        ->setEnabled(enabled && (m_iMode == MemberGridOperations || m_iMode == MemberGridInterfaceOperations));
}

int CAttributeSettingPropertyPage::RowCount() const
{
    return m_pGrid->GetRowCount();
}

int CAttributeSettingPropertyPage::MemberCount() const
{
    switch (m_iMode) {
    case MemberGridAttributes:
        return static_cast<int>(m_vecAttributes.size());
    case MemberGridParameters:
        return static_cast<int>(m_vecParas.size());
    default:
        return static_cast<int>(m_vecMethods.size());
    }
}

void CAttributeSettingPropertyPage::Relabel(int fromRow)
{
    for (int row = std::max(fromRow, 1); row < RowCount(); ++row)
        m_pGrid->SetItemText(row, 0, MemberGridRowLabel(row));
}

void CAttributeSettingPropertyPage::FillRow(int row, int index)
{
    const auto at = static_cast<size_t>(index);
    switch (m_iMode) {
    case MemberGridAttributes:
        FillAttributeRow(*m_vecAttributes[at], row);
        break;
    case MemberGridParameters:
        FillParaRow(*m_vecParas[at], row);
        break;
    default:
        FillMethodRow(*m_vecMethods[at], row);
        break;
    }
}

// Types show as they are stored: the item views need no doubled "&".
void CAttributeSettingPropertyPage::FillAttributeRow(const ZyAttribute& attribute, int row)
{
    m_pGrid->SetItemText(row, 1, MemberGridText(attribute.GetName()));
    m_pGrid->SetItemText(row, 2, MemberGridText(attribute.GetType()));
    if (const QString visibility = MemberGridVisibilityText(attribute.GetAttr()); !visibility.isEmpty())
        m_pGrid->SetItemText(row, 3, visibility);
    m_pGrid->SetItemText(row, 4, MemberGridYesNo(attribute.GetAttr() & FlagStatic));
    m_pGrid->SetItemText(row, 5, MemberGridText(attribute.GetInitialValue()));
}

void CAttributeSettingPropertyPage::FillMethodRow(const ZyMethod& method, int row)
{
    m_pGrid->SetItemText(row, 1, MemberGridText(method.GetName()));
    m_pGrid->SetItemText(row, 2, MemberGridText(method.GetReturnType()));
    if (const QString visibility = MemberGridVisibilityText(method.GetAttr()); !visibility.isEmpty())
        m_pGrid->SetItemText(row, 3, visibility);
    m_pGrid->SetItemText(row, 4, MemberGridYesNo(method.GetAttr() & FlagStatic));
    m_pGrid->SetItemText(row, 5, MemberGridYesNo(method.GetAttr() & FlagVirtual));
    m_pGrid->SetItemText(row, 6, MemberGridYesNo(method.GetAttr() & FlagAbstract));
    m_pGrid->SetItemText(row, 7, MemberGridYesNo(method.GetAttr() & kMemberGridInlineFlag));
}

void CAttributeSettingPropertyPage::FillParaRow(const ZyPara& para, int row)
{
    m_pGrid->SetItemText(row, 1, MemberGridText(para.GetName()));
    m_pGrid->SetItemText(row, 2, MemberGridText(para.GetType()));
    m_pGrid->SetItemText(row, 3, MemberGridText(para.GetDefaultValue()));
}

void CAttributeSettingPropertyPage::StoreAttributeRow(int row, ZyAttribute& attribute) const
{
    attribute.SetName(MemberGridString(m_pGrid->GetItemText(row, 1)));
    attribute.SetType(MemberGridString(m_pGrid->GetItemText(row, 2)));
    int flags = MemberGridStoreVisibility(attribute.GetAttr(), m_pGrid->GetItemText(row, 3));
    flags = MemberGridFlag(flags, FlagStatic, m_pGrid->GetItemText(row, 4) == QLatin1String("Yes"));
    attribute.SetAttr(flags);
    attribute.SetInitialValue(MemberGridString(m_pGrid->GetItemText(row, 5)));
}

void CAttributeSettingPropertyPage::StoreMethodRow(int row, ZyMethod& method) const
{
    method.SetName(MemberGridString(m_pGrid->GetItemText(row, 1)));
    method.SetReturnType(MemberGridString(m_pGrid->GetItemText(row, 2)));
    int flags = MemberGridStoreVisibility(method.GetAttr(), m_pGrid->GetItemText(row, 3));
    const int bits[] = {FlagStatic, FlagVirtual, FlagAbstract, kMemberGridInlineFlag};
    for (int col = 4; col <= 7; ++col)
        flags = MemberGridFlag(flags, bits[col - 4], m_pGrid->GetItemText(row, col) == QLatin1String("Yes"));
    method.SetAttr(flags);
}

void CAttributeSettingPropertyPage::StoreParaRow(int row, ZyPara& para) const
{
    para.SetName(MemberGridString(m_pGrid->GetItemText(row, 1)));
    para.SetType(MemberGridString(m_pGrid->GetItemText(row, 2)));
    para.SetDefaultValue(MemberGridString(m_pGrid->GetItemText(row, 3)));
}

// Names are compared with what the rows show, typed edits included.
ZyAttribute* CAttributeSettingPropertyPage::FindAttributeByName(const ZyAttribute& attribute) const
{
    const QString name = MemberGridText(attribute.GetName());
    for (size_t index = 0; index < m_vecAttributes.size(); ++index)
        if (m_vecAttributes[index] != &attribute && m_pGrid->GetItemText(static_cast<int>(index) + 1, 1) == name)
            return m_vecAttributes[index];
    return nullptr;
}

ZyMethod* CAttributeSettingPropertyPage::FindMethodByName(const ZyMethod& method) const
{
    const QString name = MemberGridText(method.GetName());
    for (size_t index = 0; index < m_vecMethods.size(); ++index)
        if (m_vecMethods[index] != &method && m_pGrid->GetItemText(static_cast<int>(index) + 1, 1) == name)
            return m_vecMethods[index];
    return nullptr;
}

unsigned long CAttributeSettingPropertyPage::TempCounter() const
{
    switch (m_iMode) {
    case MemberGridAttributes:
        return ZyAttribute::GetTempNumber();
    case MemberGridParameters:
        return ZyPara::GetTempNumber();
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

ZyPara* CAttributeSettingPropertyPage::NewPara(int kind)
{
    MarkTempCounter(true);
    ZyPara* para = ZyFactory().ProducePara(kind);
    MarkTempCounter(false);
    return para;
}

// The new member for the blank last row (a press there, or Add); the caller
// appends the next blank row.
void CAttributeSettingPropertyPage::OnNewRow(int row)
{
    switch (m_iMode) {
    case MemberGridAttributes: {
        ZyAttribute* attribute = NewAttribute(m_iSubKind);
        m_vecAttributes.push_back(attribute);
        FillAttributeRow(*attribute, row);
        m_vecNewAttributes.push_back(attribute);
        break;
    }
    case MemberGridParameters: {
        ZyPara* para = NewPara(m_iSubKind);
        m_vecParas.push_back(para);
        FillParaRow(*para, row);
        m_vecNewParas.push_back(para);
        break;
    }
    default: {
        ZyMethod* method = NewMethod(m_iSubKind, m_iMode == MemberGridInterfaceOperations);
        m_vecMethods.push_back(method);
        FillMethodRow(*method, row);
        m_vecNewMethods.push_back(method);
        break;
    }
    }
    m_pGrid->SetFocusCell(row, 1);
    SetModified(true);
}

void CAttributeSettingPropertyPage::OnAdd()
{
    if (!IsMemberRow(m_pGrid->GetFocusCell().row))
        return;
    const int row = RowCount() - 1;
    OnNewRow(row);
    m_pGrid->InsertRow(MemberGridRowLabel(RowCount()));
    m_pGrid->SetFocusCell(RowCount() - 2, 1);
}

void CAttributeSettingPropertyPage::InsertRowFor(int row, int index)
{
    m_pGrid->InsertRow(MemberGridRowLabel(row), row);
    FillRow(row, index);
    Relabel(row);
}

void CAttributeSettingPropertyPage::OnInsert()
{
    const CCellID focus = m_pGrid->GetFocusCell();
    if (!IsMemberRow(focus.row))
        return;
    const auto at = static_cast<size_t>(focus.row - 1);
    switch (m_iMode) {
    case MemberGridAttributes: {
        ZyAttribute* attribute = NewAttribute(m_iSubKind);
        m_vecAttributes.insert(m_vecAttributes.begin() + static_cast<std::ptrdiff_t>(at), attribute);
        m_vecNewAttributes.push_back(attribute);
        break;
    }
    case MemberGridParameters: {
        ZyPara* para = NewPara(m_iSubKind);
        m_vecParas.insert(m_vecParas.begin() + static_cast<std::ptrdiff_t>(at), para);
        m_vecNewParas.push_back(para);
        break;
    }
    default: {
        // An interface's inserted operation is a plain one.
        const bool interfacePage = m_iMode == MemberGridInterfaceOperations;
        ZyMethod* method = NewMethod(interfacePage ? 0 : m_iSubKind, false);
        m_vecMethods.insert(m_vecMethods.begin() + static_cast<std::ptrdiff_t>(at), method);
        m_vecNewMethods.push_back(method);
        break;
    }
    }
    InsertRowFor(focus.row, focus.row - 1);
    m_pGrid->SetFocusCell(focus);
    SetModified(true);
}

void* CAttributeSettingPropertyPage::CopyOfRow(int row) const
{
    const auto at = static_cast<size_t>(row - 1);
    switch (m_iMode) {
    case MemberGridAttributes: {
        ZyAttribute* copy = m_vecAttributes[at]->Copy();
        StoreAttributeRow(row, *copy);
        return copy;
    }
    case MemberGridParameters: {
        ZyPara* copy = m_vecParas[at]->Copy();
        StoreParaRow(row, *copy);
        return copy;
    }
    default: {
        ZyMethod* copy = m_vecMethods[at]->Copy();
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
    case MemberGridParameters: {
        auto* para = static_cast<ZyPara*>(member);
        factory.DestoryPara(&para);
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

// The member leaves the shown list; a removed one is freed on Apply (or, if
// the page made it, on Cancel with the other new ones).
void CAttributeSettingPropertyPage::TakeMemberOut(int index, bool toRemoved)
{
    const auto at = static_cast<std::ptrdiff_t>(index);
    switch (m_iMode) {
    case MemberGridAttributes:
        if (toRemoved)
            m_vecRemovedAttributes.push_back(m_vecAttributes[static_cast<size_t>(index)]);
        m_vecAttributes.erase(m_vecAttributes.begin() + at);
        break;
    case MemberGridParameters:
        if (toRemoved)
            m_vecRemovedParas.push_back(m_vecParas[static_cast<size_t>(index)]);
        m_vecParas.erase(m_vecParas.begin() + at);
        break;
    default:
        if (toRemoved)
            m_vecRemovedMethods.push_back(m_vecMethods[static_cast<size_t>(index)]);
        m_vecMethods.erase(m_vecMethods.begin() + at);
        break;
    }
}

void CAttributeSettingPropertyPage::OnCut()
{
    const CCellID focus = m_pGrid->GetFocusCell();
    if (!IsMemberRow(focus.row))
        return;
    DestroyClip();
    m_pClip = CopyOfRow(focus.row);
    TakeMemberOut(focus.row - 1, true);
    m_pGrid->DeleteRow(focus.row);
    Relabel(focus.row);
    m_pGrid->SetFocusCell(focus);
    SetModified(true);
}

void CAttributeSettingPropertyPage::OnCopy()
{
    const CCellID focus = m_pGrid->GetFocusCell();
    if (!IsMemberRow(focus.row))
        return;
    DestroyClip();
    m_pClip = CopyOfRow(focus.row);
    m_pGrid->SetFocusCell(focus);
    SetModified(true);
}

void CAttributeSettingPropertyPage::OnPaste()
{
    const CCellID focus = m_pGrid->GetFocusCell();
    if (!IsMemberRow(focus.row) || !m_pClip)
        return;
    const auto at = static_cast<std::ptrdiff_t>(focus.row - 1);
    switch (m_iMode) {
    case MemberGridAttributes: {
        ZyAttribute* attribute = static_cast<ZyAttribute*>(m_pClip)->Copy();
        MarkTempCounter(true);
        while (FindAttributeByName(*attribute))
            attribute->SetName(ZyAttribute::GetTempName(0));
        MarkTempCounter(false);
        m_vecAttributes.insert(m_vecAttributes.begin() + at, attribute);
        m_vecNewAttributes.push_back(attribute);
        break;
    }
    case MemberGridParameters: {
        ZyPara* para = static_cast<ZyPara*>(m_pClip)->Copy();
        m_vecParas.insert(m_vecParas.begin() + at, para);
        m_vecNewParas.push_back(para);
        break;
    }
    default: {
        ZyMethod* method = static_cast<ZyMethod*>(m_pClip)->Copy();
        MarkTempCounter(true);
        while (FindMethodByName(*method))
            method->SetName(ZyMethod::GetTempName(0));
        MarkTempCounter(false);
        m_vecMethods.insert(m_vecMethods.begin() + at, method);
        m_vecNewMethods.push_back(method);
        break;
    }
    }
    InsertRowFor(focus.row, focus.row - 1);
    m_pGrid->SetFocusCell(focus);
    SetModified(true);
}

void CAttributeSettingPropertyPage::OnDelete()
{
    const CCellID focus = m_pGrid->GetFocusCell();
    if (!IsMemberRow(focus.row))
        return;
    TakeMemberOut(focus.row - 1, true);
    m_pGrid->DeleteRow(focus.row);
    Relabel(focus.row);
    m_pGrid->SetFocusCell(focus);
    SetModified(true);
}

// The rows trade their texts as they stand, so typed edits move with them.
void CAttributeSettingPropertyPage::SwapRows(int row, int other)
{
    for (int col = 1; col < m_pGrid->GetColumnCount(); ++col) {
        const QString text = m_pGrid->GetItemText(row, col);
        m_pGrid->SetItemText(row, col, m_pGrid->GetItemText(other, col));
        m_pGrid->SetItemText(other, col, text);
    }
    const auto a = static_cast<size_t>(row - 1);
    const auto b = static_cast<size_t>(other - 1);
    switch (m_iMode) {
    case MemberGridAttributes:
        std::swap(m_vecAttributes[a], m_vecAttributes[b]);
        break;
    case MemberGridParameters:
        std::swap(m_vecParas[a], m_vecParas[b]);
        break;
    default:
        std::swap(m_vecMethods[a], m_vecMethods[b]);
        break;
    }
}

void CAttributeSettingPropertyPage::OnProperties()
{
    const CCellID focus = m_pGrid->GetFocusCell();
    if (!IsMemberRow(focus.row) ||
        (m_iMode != MemberGridOperations && m_iMode != MemberGridInterfaceOperations))
        return;
    // Opens over this page's sheet, at its size.
    const QRect rect = window()->geometry().translated(30, 30);
    CMethodPropertySheet sheet(m_pClassifier, m_vecMethods[static_cast<size_t>(focus.row - 1)],
                               StringTable::kOperationProperties, rect, Context());
    if (m_iMode == MemberGridOperations)
        sheet.SetMethodKind(m_iSubKind);
    sheet.DoModal();
}

void CAttributeSettingPropertyPage::OnMoveUp()
{
    const CCellID focus = m_pGrid->GetFocusCell();
    if (!IsMemberRow(focus.row) || focus.row <= 1)
        return;
    SwapRows(focus.row - 1, focus.row);
    m_pGrid->setCurrentCell(focus.row - 1, focus.col);
    SetModified(true);
}

void CAttributeSettingPropertyPage::OnMoveDown()
{
    const CCellID focus = m_pGrid->GetFocusCell();
    if (!IsMemberRow(focus.row) || focus.row >= MemberCount())
        return;
    SwapRows(focus.row, focus.row + 1);
    m_pGrid->setCurrentCell(focus.row + 1, focus.col);
    SetModified(true);
}

void CAttributeSettingPropertyPage::OnGridCellClick(int row, int col)
{
    const bool valid = col >= 0 && row >= 1 && row < RowCount();
    SetRowCommandsEnabled(valid);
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
    if (!IsMemberRow(row) || !operations) {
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
    FillMethodRow(*method, RowCount() - 1);
    m_vecNewMethods.push_back(method);
    m_pGrid->InsertRow(MemberGridRowLabel(RowCount()));
    m_pGrid->SetFocusCell(RowCount() - 2, 1);
}

void CAttributeSettingPropertyPage::AddAccessor(bool getter)
{
    const int row = m_pGrid->GetFocusCell().row;
    CAttributeSettingPropertyPage* operations = OperationsPage();
    if (m_iMode != MemberGridAttributes || !IsMemberRow(row) || !operations)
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
        std::vector<const ZyMethod*>(existing.begin(), existing.end()), m_pClassifier->GetCodeName());
    DestroyScratch(existing);
    const QList<QAction*> actions = m_pAddMemberMenu->actions();
    actions[0]->setEnabled(!marks.defaultConstructor);
    actions[1]->setEnabled(!marks.destructor);
    actions[2]->setEnabled(!marks.copyConstructor);
    actions[3]->setEnabled(!marks.assignment);
    m_pAddMemberMenu->popup(m_pFirstButton->mapToGlobal(m_pFirstButton->rect().bottomLeft()));
}

void CAttributeSettingPropertyPage::AddSpecialMember(int kindNumber)
{
    if (m_iMode != MemberGridOperations || !m_pClassifier)
        return;
    const auto kind = static_cast<MemberGeneration::Kind>(kindNumber);
    const std::string className = m_pClassifier->GetCodeName();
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
    if (!m_bLoaded)
        return;
    // Removed members and the clip are the page's to free now; new members
    // pass to the owner with the shown list.
    for (ZyAttribute* attribute : m_vecRemovedAttributes)
        DestroyMember(attribute);
    for (ZyMethod* method : m_vecRemovedMethods)
        DestroyMember(method);
    for (ZyPara* para : m_vecRemovedParas)
        DestroyMember(para);
    m_vecRemovedAttributes.clear();
    m_vecRemovedMethods.clear();
    m_vecRemovedParas.clear();
    DestroyClip();
    for (int row = 1; row <= MemberCount(); ++row) {
        const auto at = static_cast<size_t>(row - 1);
        switch (m_iMode) {
        case MemberGridAttributes:
            StoreAttributeRow(row, *m_vecAttributes[at]);
            break;
        case MemberGridParameters:
            StoreParaRow(row, *m_vecParas[at]);
            break;
        default:
            StoreMethodRow(row, *m_vecMethods[at]);
            break;
        }
    }
    switch (m_iMode) {
    case MemberGridAttributes:
        if (auto* owner = dynamic_cast<ZyClass*>(m_pClassifier))
            owner->m_vecAttributes = m_vecAttributes;
        break;
    case MemberGridParameters:
        if (m_pMethod)
            m_pMethod->m_vecParas = m_vecParas;
        break;
    default:
        if (m_pClassifier)
            m_pClassifier->m_vecMethods = m_vecMethods;
        break;
    }
    m_vecNewAttributes.clear();
    m_vecNewMethods.clear();
    m_vecNewParas.clear();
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
    for (ZyPara* para : m_vecNewParas)
        DestroyMember(para);
    m_vecNewAttributes.clear();
    m_vecNewMethods.clear();
    m_vecNewParas.clear();
    m_vecRemovedAttributes.clear();
    m_vecRemovedMethods.clear();
    m_vecRemovedParas.clear();
    DestroyClip();
    if (m_bTempCounterMarked && TempCounter() == m_ulTempCounterAfter) {
        switch (m_iMode) {
        case MemberGridAttributes:
            ZyAttribute::SetTempNumber(m_ulTempCounterBefore);
            break;
        case MemberGridParameters:
            ZyPara::SetTempNumber(m_ulTempCounterBefore);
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
    m_vecParas.clear();
}
