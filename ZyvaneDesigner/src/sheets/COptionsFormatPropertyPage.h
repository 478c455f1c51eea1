#pragma once

#include "CPropertyPageBase.h"
#include "FormatKindRow.h"
#include "IDefaultFormatTarget.h"

class CZyFormatPreviewStatic;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The Options sheet's "Format" page: the default format of each element
// kind that new graphs take. Its changes reach the configuration at once,
// so Cancel does not take them back.
class COptionsFormatPropertyPage : public CPropertyPageBase, public IDefaultFormatTarget
{
    Q_OBJECT

public:
    COptionsFormatPropertyPage(PropertySheetContext& context, QWidget* parent = nullptr);

    void OnInitPage() override;

    void OnEditFormat();
    void OnUseDefaultFormat();
    void DefaultFormatChanged() override;

    // The row the preview shows; -1 before any is chosen.
    FormatKindRow KindRow() const;
    QTreeWidget* ElementList() const { return m_listElements; }
    CZyFormatPreviewStatic* Preview() const { return m_staticPreview; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnClickList(QTreeWidgetItem* item);
    void ShowKindRow(FormatKindRow row);

    QTreeWidget* m_listElements;
    CZyFormatPreviewStatic* m_staticPreview;
    QPushButton* m_pEditFormat;
    QPushButton* m_pUseDefault;
};
