#pragma once

#include <string>

#include <QDialog>

#include "FileFolderHelpers.h"

class CNewDocumentPropertyPage;
class CNewLibraryPropertyPage;
class CNewModelPropertyPage;
class CRecentFilePropertyPage;
class CRecentModelPropertyPage;
class CRecentWorkspacePropertyPage;
class IStartSheetActions;
class QCheckBox;
class QDialogButtonBox;
class QTabWidget;

// The start sheet: creates a model or a package library, or reopens a recent
// model or workspace. OK acts on the page in front; whatever it does takes
// effect before the sheet closes, and neither OK nor Cancel undoes anything.
// The check box switches the start sheet off at once, even when the sheet is
// then cancelled.
class CNewModelPropertySheet : public QDialog
{
    Q_OBJECT

public:
    enum Page { kNewModelPage = 0, kNewLibraryPage = 1, kRecentModelPage = 2, kRecentWorkspacePage = 3 };

    CNewModelPropertySheet(IStartSheetActions& actions, const QString& caption, QWidget* parent, int firstPage);

    int FirstPage() const { return m_iFirstPage; }
    QTabWidget* Tabs() const { return m_pTabs; }
    CNewModelPropertyPage* NewModelPage() const { return m_pNewModelPage; }
    CNewLibraryPropertyPage* NewLibraryPage() const { return m_pNewLibraryPage; }
    CRecentModelPropertyPage* RecentModelPage() const { return m_pRecentModelPage; }
    CRecentWorkspacePropertyPage* RecentWorkspacePage() const { return m_pRecentWorkspacePage; }
    QCheckBox* DontShowAgainBox() const { return m_btnDontShowAgain; }
    QDialogButtonBox* Buttons() const { return m_pButtons; }

public slots:
    void OnOK();
    void OnDontShowAgain();

private:
    // 1 when a new file may be written at the page's name and path; else 0
    // after telling the user why.
    int CheckNewFile(const CNewDocumentPropertyPage& page);
    // 1 when created (the sheet may close); 0 to stay open.
    int CreateModel();
    int CreateLibrary();
    // 1 when the file was opened (the sheet may close); 0 to stay open.
    int OpenRecent(CRecentFilePropertyPage& page, bool models);

    IStartSheetActions& m_actions;
    FileFolderHelpers m_files;
    int m_iFirstPage;
    bool m_bShowStartDialog;
    std::string m_strName;
    std::string m_strFileName;

    QTabWidget* m_pTabs;
    CNewModelPropertyPage* m_pNewModelPage;
    CNewLibraryPropertyPage* m_pNewLibraryPage;
    CRecentModelPropertyPage* m_pRecentModelPage;
    CRecentWorkspacePropertyPage* m_pRecentWorkspacePage;
    QCheckBox* m_btnDontShowAgain;
    QDialogButtonBox* m_pButtons;
};
