#pragma once

#include "COperationGridPage.h"

// An interface's operations: their names are unique, and an operation
// appended to the list is virtual.
class CInterfaceOperationGridPage : public COperationGridPage
{
    Q_OBJECT

public:
    CInterfaceOperationGridPage(ZyClassifier* owner, PropertySheetContext& context, QWidget* parent = nullptr);

    void OnInitPage() override;

protected:
    void BuildGrid() override;
    ZyMethod* Produce(bool appended) override;
};
