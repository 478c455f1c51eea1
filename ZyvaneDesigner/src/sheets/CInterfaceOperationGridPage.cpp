/*
 * Adapts the general operation page to interfaces by hiding its two extra buttons, making one
 * column unique and marking appended operations virtual.
 */
#include "CInterfaceOperationGridPage.h"

#include <QPushButton>

#include "CZyComboGridCtrl.h"
#include "ElementTypeCode.h"
#include "ZyFactory.h"

CInterfaceOperationGridPage::CInterfaceOperationGridPage(ZyClassifier* owner, PropertySheetContext& context,
                                                         QWidget* parent)
    : COperationGridPage(owner, context, parent)
{
}

void CInterfaceOperationGridPage::OnInitPage()
{
    FirstButton()->hide();
    SecondButton()->hide();
    COperationGridPage::OnInitPage();
}

void CInterfaceOperationGridPage::BuildGrid()
{
    COperationGridPage::BuildGrid();
    // Column 1 holds the name; column 0 is the row number.
    Grid()->AddUniqueColumn(1);
}

// An inserted operation is a plain one.
ZyMethod* CInterfaceOperationGridPage::Produce(bool appended)
{
    ZyMethod* method = ZyFactory().ProduceMethod(appended ? SubKind() : 0);
    // OR-ing the flag in keeps the attributes the factory set.
    if (appended)
        method->SetAttr(method->GetAttr() | FlagVirtual);
    return method;
}
