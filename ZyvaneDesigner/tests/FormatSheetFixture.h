#pragma once

// A class diagram with graphs of its own and the format sheet's
// surroundings: a switchboard whose fake window shows the diagram (so that
// redraws are counted), scripted dialogs and a default-format target.

#include <memory>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "CColorPalette.h"
#include "CColorPicker.h"
#include "CFormatSettingPropertySheet.h"
#include "CZyFormatPageBase.h"
#include "ClassDiagram.h"
#include "DiagramEditFixture.h"
#include "IDefaultFormatTarget.h"
#include "PropertyPageTestSupport.h"
#include "ZyApplicationConfig.h"
#include "ZyClass.h"
#include "ZyGraphRoot.h"

class CountingFormatTarget : public IDefaultFormatTarget
{
public:
    void DefaultFormatChanged() override { ++changes; }
    int changes = 0;
};

// Keeps the shared configuration as a test found it.
class FormatConfigGuard
{
public:
    FormatConfigGuard() : m_saved(*ZyApplicationConfig::GetCurrConfig()) {}
    ~FormatConfigGuard() { *ZyApplicationConfig::GetCurrConfig() = m_saved; }

private:
    ZyApplicationConfig m_saved;
};

class FormatSheetFixture
{
public:
    FormatSheetFixture() : edit(ClassDiagramCode)
    {
        window = pages.host.Open(edit.diagram);
        classGraph = edit.Show(edit.package->CreateClass("Shop"), ZyDrawPoint(100, 100));
        edit.model.SetModifyFlag(false);
    }

    std::unique_ptr<CFormatSettingPropertySheet> Sheet(ZyDrawRoot* graph, int row = -1)
    {
        auto sheet = std::make_unique<CFormatSettingPropertySheet>(
            graph ? QStringLiteral("Symbol Format") : QStringLiteral("Default Format"), graph, row, pages.context);
        sheet->SetOptionsFormatPage(&target);
        return sheet;
    }

    // Shows every page once, as a user looking through the tabs does.
    static void VisitAll(CFormatSettingPropertySheet& sheet)
    {
        for (int i = sheet.Tabs()->count() - 1; i >= 0; --i)
            sheet.Tabs()->setCurrentIndex(i);
    }

    static QStringList Captions(const CFormatSettingPropertySheet& sheet)
    {
        QStringList captions;
        for (const CZyFormatPageBase* page : sheet.Pages())
            captions.append(page->Caption());
        return captions;
    }

    template <class Widget>
    static Widget* Find(const CFormatSettingPropertySheet& sheet, const char* name, int page)
    {
        return sheet.Tabs()->widget(page)->findChild<Widget*>(QString::fromLatin1(name));
    }

    // A colour taken as a user takes it: through the palette.
    static void PickColor(CColorPicker* picker, int cell)
    {
        picker->ShowPalette();
        CColorPalette* palette = picker->Palette();
        const QPoint at = palette->geometry().topLeft() + QPoint((cell % 19) * 10 + 5, (cell / 19) * 10 + 5);
        palette->MovedTo(at);
        palette->ReleasedAt(at);
    }

    int Redraws() const { return window->view.redraws; }

    PageTestContext pages;
    DiagramEditFixture edit;
    FakeDiagramWindow* window;
    ZyGraphRoot* classGraph;
    CountingFormatTarget target;
};
