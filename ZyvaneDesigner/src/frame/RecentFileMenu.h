#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QWidget;
class ZyApplicationConfig;

// File > Recent File: a submenu of the recent models and, below a line, the
// recent workspaces, the newest first, as the start sheet lists them; a
// click opens the file. Without any recent file the line stays greyed and
// opens nothing. The lines are made afresh each time the submenu opens.
class RecentFileMenu : public QObject
{
    Q_OBJECT

public:
    struct Entry
    {
        QString name;
        // The whole path: a path cut to a length would name another file.
        QString path;
        bool model;
    };
    using Open = std::function<void(const Entry& entry)>;

    RecentFileMenu(QAction& line, ZyApplicationConfig& config, Open open, QWidget* parent);

    // The recent files in the order the submenu shows them.
    static std::vector<Entry> EntriesOf(ZyApplicationConfig& config);
    // Gives the line its submenu while there is a file to list, and takes
    // it away when there is none; true when there is one.
    bool Update();
    QMenu* Menu() const { return m_pMenu; }

private:
    void Refill();

    QAction& m_line;
    ZyApplicationConfig& m_config;
    Open m_open;
    QMenu* m_pMenu;
};
