#pragma once

#include <span>
#include <string>
#include <vector>

#include "CMemberGridPage.h"

class QPushButton;
class ZyClassifier;

// What the member grids of a class or an interface have in common: the
// owner, the sub-kind its sheet last sent, the two buttons under the grid,
// and the texts a row shows for flags. Each kind of member (attributes, a
// class's operations, an interface's operations) is a page of its own.
class CAttributeSettingPropertyPage : public CMemberGridPage
{
    Q_OBJECT

public:
    void OnPageSetKind(int subKind) override;

    ZyClassifier* Classifier() const { return m_pClassifier; }
    int SubKind() const { return m_iSubKind; }
    // The button under the grid on the left ("Add accessors", "Add ...") and
    // the one on the right ("Add setters", "Override virtual methods...").
    QPushButton* FirstButton() const { return m_pFirstButton; }
    QPushButton* SecondButton() const { return m_pSecondButton; }

    // Opens the focused member's own sheet; only operations have one.
    virtual void OnProperties() {}

protected:
    CAttributeSettingPropertyPage(const QString& caption, ZyClassifier* owner, PropertySheetContext& context,
                                  QWidget* parent);

    // The columns a member sub-kind shows, after the label column, and
    // whether the buttons show with them. Width 0 hides a column; its cells
    // are still stored on Apply.
    struct KindLayout
    {
        int kind;
        std::vector<int> widths;
        bool buttons;
    };
    // The page's layouts by sub-kind; a kind without one keeps the columns
    // as they are.
    virtual std::span<const KindLayout> KindLayouts() const { return {}; }

    // The header row from string ids, then the widths of kind 0.
    void SetUpMemberGrid(const std::vector<int>& headerIds, std::span<const KindLayout> layouts);
    void ShowButtons(bool shown);
    // Name, type and visibility: the first columns of every member row.
    void FillLeadingCells(int row, const std::string& name, const std::string& type, int flags);

    // The texts a combo column offers.
    static QStringList Choices(std::span<const char* const> names);
    static QString YesNo(bool yes);
    static bool IsYes(const QString& text);
    // The cell text of visibility bits; none leaves the cell as it is.
    static QString VisibilityText(int flags);
    // Any other text keeps the member's visibility.
    static int StoreVisibility(int flags, const QString& text);
    static int WithFlag(int flags, int bit, bool set);

private:
    ZyClassifier* m_pClassifier;
    int m_iSubKind = 0;
    QPushButton* m_pFirstButton = nullptr;
    QPushButton* m_pSecondButton = nullptr;
};
