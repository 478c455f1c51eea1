#pragma once

#include <string>
#include <vector>

#include <QDialog>
#include <QFontMetrics>
#include <QString>

class IUiServices;
class QLabel;
class QTableWidget;
class ZyApplicationConfig;

// "Result List": the files a code-generation run wrote, and what it could
// not write in full with the reason. A clicked file opens in the configured
// external editor, started with an argument list and never through a shell,
// so the file's absolute path reaches the editor as one argument whatever
// characters it holds; a terminal editor is started inside a terminal.
class CGenerateCodeListDialog : public QDialog
{
    Q_OBJECT

public:
    // A file the run did not write in full; the path may be empty.
    struct Problem
    {
        std::string path;
        std::string reason;
    };

    CGenerateCodeListDialog(const std::vector<std::string>& files, const std::vector<Problem>& problems,
                            ZyApplicationConfig& config, IUiServices& services, QWidget* parent = nullptr);

    // The file last clicked; only mouse clicks choose one.
    const QString& SelectedFile() const { return m_strSelectedFile; }
    // A file's path as its cell shows it on one line of `width` pixels: cut
    // in the middle, so that the file's own name at its end stays readable.
    static QString ShownPath(const QString& path, const QFontMetrics& metrics, int width);

    void OpenInEditor();
    void ChangeEditor();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillFileList(const std::vector<std::string>& files, const std::vector<Problem>& problems);
    void OnClickFileList(int row);
    void ShowEditor();

    QString m_strSelectedFile;
    ZyApplicationConfig& m_config;
    IUiServices& m_services;
    QTableWidget* m_pList = nullptr;
    QLabel* m_pEditor = nullptr;
    // The file column's share of the list's width; 0 until the list has a
    // width.
    double m_fFileShare = 0;
    bool m_bSharingWidth = false;
};
