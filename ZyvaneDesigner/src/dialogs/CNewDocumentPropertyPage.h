#pragma once

#include <string>
#include <vector>

#include <QStringList>
#include <QWidget>

#include "CodeLanguageEntry.h"

class IUiServices;
class QComboBox;
class QLineEdit;
class QPushButton;
class ZyApplicationConfig;

// A page of the start sheet on which a new model or package library is named
// and placed: the name, the file, the code-generation template and the kind
// of the first diagram. The model and library pages differ only in their
// texts, the file extension and the diagram kinds offered.
class CNewDocumentPropertyPage : public QWidget
{
    Q_OBJECT

public:
    struct Texts
    {
        QString title;
        QString nameLabel;
        QString languageLabel;
        // Without the dot: "zvo" or "zvk".
        QString extension;
        QStringList diagrams;
        int defaultDiagram;
    };

    CNewDocumentPropertyPage(const Texts& texts, ZyApplicationConfig& config,
                             const std::vector<CodeLanguageEntry>& templates, IUiServices& services,
                             QWidget* parent = nullptr);

    std::string GetName() const;
    std::string GetFileName() const;
    std::string GetLanguage() const;
    // Index in the first-diagram list.
    int GetFirstDiagram() const;
    // The folder a new name is placed in, ending with "/".
    const std::string& GetFolder() const { return m_strFolder; }

    QLineEdit* NameEdit() const { return m_pName; }
    QLineEdit* FileNameEdit() const { return m_pFileName; }
    QPushButton* BrowseButton() const { return m_pBrowse; }
    QComboBox* LanguageCombo() const { return m_pLanguage; }
    QComboBox* FirstDiagramCombo() const { return m_pFirstDiagram; }

private:
    void OnNameChange();
    void OnBrowse();

    ZyApplicationConfig& m_config;
    IUiServices& m_services;
    QString m_strExtension;
    std::string m_strFolder;
    QLineEdit* m_pName;
    QLineEdit* m_pFileName;
    QPushButton* m_pBrowse;
    QComboBox* m_pLanguage;
    QComboBox* m_pFirstDiagram;
};
