#pragma once

#include <string>

#include <QWidget>

class QTreeWidget;
class QTreeWidgetItem;
class ZyApplicationConfig;
struct RecentFile;

// A page of the start sheet listing recent files, newest first, with their
// name and path. The current row's path is the choice (a click or the
// keyboard makes a row current); a double click chooses it and asks the
// sheet to open it.
class CRecentFilePropertyPage : public QWidget
{
    Q_OBJECT

public:
    struct Texts
    {
        QString title;
        int nameColumnStringId;
        int nameColumnWidth;
        int pathColumnStringId;
    };
    // Calls the visitor for every entry of one recent list, oldest first.
    using Traverse = int (ZyApplicationConfig::*)(void (*)(RecentFile, void*), void*);

    CRecentFilePropertyPage(const Texts& texts, ZyApplicationConfig& config, Traverse traverse,
                            QWidget* parent = nullptr);

    // Empty until a row was made current.
    const std::string& GetSelectedPath() const { return m_strSelectedPath; }
    QTreeWidget* List() const { return m_pList; }
    // Takes the row of the chosen path out of the list.
    void RemoveSelectedRow();

signals:
    void openRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    void FitColumnsToTheirTexts();
    static void AddRecentRow(RecentFile file, void* page);
    void OnClickList(QTreeWidgetItem* item);
    void OnDblClickList(QTreeWidgetItem* item);
    void OnCurrentRowChanged(QTreeWidgetItem* item);

    std::string m_strSelectedPath;
    QTreeWidget* m_pList;
};
