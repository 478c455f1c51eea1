/*
 * Adds generated members to the operation grid and lets a new row's return type follow its name.
 * The menu commands and the override dialog work alike: they read the operations from the page's
 * rows, append the result with AppendGeneratedOperation and mark the page modified. Class name and
 * attributes are taken as the sheet shows them, applied or not, through TypedClassName and
 * RowAttributes. Produce records its rows in m_givenReturnTypes, ReturnTypeFollowsName consults
 * that map after a cell edit, and saving or cancelling empties it.
 */
#include "CClassOperationGridPage.h"

#include <QDialog>
#include <QStringList>
#include <QMenu>
#include <QPushButton>

#include "CAttributeGridPage.h"
#include "CMethodPropertySheet.h"
#include "COverrideMethodOfClassDialog.h"
#include "CZyComboGridCtrl.h"
#include "IUiServices.h"
#include "MemberGeneration.h"
#include "PropertySheetContext.h"
#include "StringTable.h"
#include "ZyAttribute.h"
#include "ZyClass.h"
#include "ZyFactory.h"

CClassOperationGridPage::CClassOperationGridPage(ZyClass* owner, PropertySheetContext& context, QWidget* parent)
    : COperationGridPage(owner, context, parent)
{
}

void CClassOperationGridPage::OnInitPage()
{
    FirstButton()->setText(StringTable::Text(StringTable::kAddMember));
    SecondButton()->setText(StringTable::Text(StringTable::kOverrideVirtualMethods));
    connect(FirstButton(), &QPushButton::clicked, this, &CClassOperationGridPage::ShowAddMemberMenu);
    connect(SecondButton(), &QPushButton::clicked, this, &CClassOperationGridPage::AddOverrideMethods);
    COperationGridPage::OnInitPage();
    // CComboGridCtrl emits cellEdited after it has stored the typed text, so the slot reads the
    // new value from the grid.
    connect(Grid(), &CComboGridCtrl::cellEdited, this, &CClassOperationGridPage::ReturnTypeFollowsName);
}

void CClassOperationGridPage::OnPageSave()
{
    COperationGridPage::OnPageSave();
    // The keys are plain pointers to methods and must not be kept past the save. From here on
    // these rows keep their return type whatever they are renamed to.
    m_givenReturnTypes.clear();
}

void CClassOperationGridPage::OnPageCancel()
{
    COperationGridPage::OnPageCancel();
    m_givenReturnTypes.clear();
}

// With class Foo and a row made with "int": naming it "Foo" or "~Foo" empties the type, renaming
// it "Bar" brings "int" back. Once the user types "void" as the type, the row's entry goes and
// later renames leave it alone.
void CClassOperationGridPage::ReturnTypeFollowsName(int row, int col)
{
    constexpr int kNameColumn = 1;
    constexpr int kReturnTypeColumn = 2;
    if (!IsEntryRow(row) || (col != kNameColumn && col != kReturnTypeColumn))
        return;
    // Grid row 0 is a header, so row 1 is entry 0; IsEntryRow must have passed before this index
    // is used.
    const auto given = m_givenReturnTypes.find(ShownMethods()[static_cast<size_t>(row - 1)]);
    if (given == m_givenReturnTypes.end())
        return;
    const QString shown = Grid()->GetItemText(row, kReturnTypeColumn);
    // A type other than the one the page last gave is the user's choice. Comparing texts rather
    // than columns means that opening and closing the type cell unchanged does not end the
    // following.
    if (shown != given->second.shown) {
        m_givenReturnTypes.erase(given);
        return;
    }
    if (col != kNameColumn)
        return;
    const QString name = Grid()->GetItemText(row, kNameColumn);
    const QString className = QString::fromStdString(TypedClassName());
    // Without the test for an empty class name, an unnamed row would count as a constructor and
    // "~" as a destructor.
    const bool special = !className.isEmpty() && (name == className || name == u'~' + className);
    const QString wanted = special ? QString() : given->second.made;
    if (wanted != shown) {
        Grid()->SetCellText(row, kReturnTypeColumn, wanted);
        // Has to change together with the cell, or the next edit would take the page's own text
        // for the user's.
        given->second.shown = wanted;
    }
}

void CClassOperationGridPage::OnGridCellClick(int row, int col)
{
    COperationGridPage::OnGridCellClick(row, col);
    // Asked after the base class has handled the click, so the sub-kind tested is the one in force
    // afterwards.
    ShowButtons(SubKind() == 0);
}

ZyMethod* CClassOperationGridPage::Produce(bool)
{
    ZyMethod* made = ZyFactory().ProduceMethod(SubKind());
    const QString type = QString::fromStdString(made->GetReturnType());
    // Both texts start equal, so the first rename finds the row untouched. Assigning through the
    // index also replaces an entry left under the same address. Special members and overrides get
    // no entry here.
    m_givenReturnTypes[made] = {type, type};
    return made;
}

void CClassOperationGridPage::PrepareSheet(CMethodPropertySheet& sheet) const
{
    sheet.SetMethodKind(SubKind());
}

// The menu is built once and kept as a child of the page; which items it shows and enables is
// worked out again at each opening, since rows and language may have changed.
void CClassOperationGridPage::ShowAddMemberMenu()
{
    if (!Classifier())
        return;
    if (!m_pAddMemberMenu) {
        m_pAddMemberMenu = new QMenu(this);
        m_pAddMemberMenu->setObjectName(QStringLiteral("AddMemberMenu"));
        struct Item
        {
            const char* name;
            int text;
            void (CClassOperationGridPage::*command)();
        };
        // The order must match kinds and held below, which are paired with these actions by index.
        const Item items[] = {
            {"AddDefaultConstructor", StringTable::kAddDefaultConstructor,
             &CClassOperationGridPage::AddDefaultConstructor},
            {"AddDestructor", StringTable::kAddDestructor, &CClassOperationGridPage::AddDestructor},
            {"AddCopyConstructor", StringTable::kAddCopyConstructor, &CClassOperationGridPage::AddCopyConstructor},
            {"AddDuplicateOperation", StringTable::kAddDuplicateOperation,
             &CClassOperationGridPage::AddDuplicateOperation},
        };
        for (const Item& item : items) {
            QAction* action = m_pAddMemberMenu->addAction(StringTable::Text(item.text));
            action->setObjectName(QString::fromLatin1(item.name));
            // Copied so that the lambda does not refer to items, which is gone by the time an
            // action is triggered.
            const auto command = item.command;
            connect(action, &QAction::triggered, this, [this, command]() { (this->*command)(); });
        }
    }
    // The marks come from the page's rows, so a member added but not yet saved counts as present.
    // The list is copied because a vector of ZyMethod* does not convert to one of const ZyMethod*.
    const MemberGeneration::MenuMarks marks = WithRowOperations([this](const std::vector<ZyMethod*>& operations) {
        return MemberGeneration::MarkPresentMembers(std::vector<const ZyMethod*>(operations.begin(), operations.end()),
                                                    TypedClassName(), CodeStyle());
    });
    // Only the members the model's language has are shown.
    const MemberGeneration::Style style = CodeStyle();
    const MemberGeneration::Kind kinds[] = {
        MemberGeneration::Kind::DefaultConstructor, MemberGeneration::Kind::Destructor,
        MemberGeneration::Kind::CopyConstructor, MemberGeneration::Kind::Assignment};
    const bool held[] = {marks.defaultConstructor, marks.destructor, marks.copyConstructor, marks.assignment};
    const QList<QAction*> actions = m_pAddMemberMenu->actions();
    // An item the language lacks is hidden, one the class already has is only disabled.
    for (int i = 0; i < 4; ++i) {
        actions[i]->setVisible(MemberGeneration::OffersSpecialMember(kinds[i], style));
        actions[i]->setEnabled(!held[i]);
    }
    m_pAddMemberMenu->popup(FirstButton()->mapToGlobal(FirstButton()->rect().bottomLeft()));
}

// A name typed on the General page and not yet applied counts: the special
// members are named after the class as the sheet shows it.
std::string CClassOperationGridPage::TypedClassName() const
{
    // An empty typed name falls back to the stored one; with no classifier either, the result is
    // empty.
    if (Sheet())
        if (const QString typed = Sheet()->TypedCodeName(); !typed.isEmpty())
            return typed.toStdString();
    return Classifier() ? Classifier()->GetCodeName() : std::string();
}

void CClassOperationGridPage::AddSpecialMember(MemberGeneration::Kind kind)
{
    if (!Classifier())
        return;
    const std::string className = TypedClassName();
    // Owns the copies that attributes points to, so it must live until the member is generated.
    const std::vector<std::unique_ptr<ZyAttribute>> rows = RowAttributes();
    MemberGeneration::Attributes attributes;
    for (const auto& attribute : rows)
        attributes.push_back(attribute.get());
    // Only the two copying members need statements for the base classes; the others pass an empty
    // BaseCopy.
    const bool copies = kind == MemberGeneration::Kind::CopyConstructor || kind == MemberGeneration::Kind::Assignment;
    const MemberGeneration::BaseCopy bases =
        copies ? MemberGeneration::CopyOfBases(*Classifier(), CodeStyle()) : MemberGeneration::BaseCopy();
    ZyMethod* made = WithRowOperations([&](const std::vector<ZyMethod*>& operations) {
        return MemberGeneration::GenerateSpecialMember(kind, className, operations, CodeStyle(), attributes,
                                                       bases.statements);
    });
    if (!made)
        return;
    // Appended after the callback has returned, so the operation list does not change while the
    // generator reads it.
    AppendGeneratedOperation(made);
    SetModified(true);
    // The member is made all the same: the rest of the copy is right, and
    // the user learns which attributes to open up or give accessors.
    if (!bases.uncopied.empty() && Context().services) {
        QStringList names;
        for (const std::string& name : bases.uncopied)
            names.append(QString::fromStdString(name));
        Context().services->ShowWarningText(
            StringTable::Text(StringTable::kCopyLeavesOutPrivateBaseAttributes).arg(names.join(QStringLiteral(", "))),
            StringTable::Text(StringTable::kAddCopyConstructor));
    }
}

void CClassOperationGridPage::AddDefaultConstructor()
{
    AddSpecialMember(MemberGeneration::Kind::DefaultConstructor);
}

void CClassOperationGridPage::AddDestructor()
{
    AddSpecialMember(MemberGeneration::Kind::Destructor);
}

void CClassOperationGridPage::AddCopyConstructor()
{
    AddSpecialMember(MemberGeneration::Kind::CopyConstructor);
}

void CClassOperationGridPage::AddDuplicateOperation()
{
    // Assignment is a copying kind, so AddSpecialMember treats it like the copy constructor and
    // collects the base class statements.
    AddSpecialMember(MemberGeneration::Kind::Assignment);
}

void CClassOperationGridPage::AddOverrideMethods()
{
    if (!Classifier() || !Context().services)
        return;
    COverrideMethodOfClassDialog dialog(this);
    dialog.SetClass(Classifier());
    // The dialog runs inside the callback because it is given the address of the operation list,
    // which is lent only for that call.
    const int result = WithRowOperations([&](const std::vector<ZyMethod*>& operations) {
        dialog.SetExistingMethods(&operations);
        return Context().services->RunDialog(dialog);
    });
    if (result != QDialog::Accepted)
        return;
    for (ZyMethod* method : dialog.m_vecSelectedMethods)
        AppendGeneratedOperation(method);
    if (!dialog.m_vecSelectedMethods.empty())
        SetModified(true);
    // The methods now belong to rows of the page, so the dialog gives up its pointers before it is
    // destroyed.
    dialog.m_vecSelectedMethods.clear();
}

// The attributes as the sheet's attribute page shows them, else as the class
// holds them.
std::vector<std::unique_ptr<ZyAttribute>> CClassOperationGridPage::RowAttributes() const
{
    // The window may hold attribute pages of other classes, hence the comparison of classifiers.
    for (const CAttributeGridPage* page : window()->findChildren<CAttributeGridPage*>())
        if (page->Classifier() == Classifier())
            return page->RowAttributes();
    // Copies, so the caller owns the result in both cases and the class's own attributes stay
    // untouched. An owner that is not a ZyClass gives an empty list.
    std::vector<std::unique_ptr<ZyAttribute>> attributes;
    if (const auto* cls = dynamic_cast<const ZyClass*>(Classifier()))
        for (const ZyAttribute* attribute : cls->m_vecAttributes)
            attributes.push_back(std::make_unique<ZyAttribute>(*attribute));
    return attributes;
}
