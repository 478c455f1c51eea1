#pragma once

#include <functional>
#include <vector>

#include <QDialog>
#include <QString>

#include "CodeLanguageEntry.h"

class QComboBox;
class QLineEdit;
class ZyDoc;
class ZyPackage;
class ZyvaneModel;

// "Change current Language": gives a model or a package library a new
// code-generation language, chosen among the templates read at start-up.
// OK stores the choice in the document at once and shows it in the status
// bar; the properties sheet that opened the dialog cannot take it back.
// The accessors that Add accessors / Add setters wrote in the old language,
// and that nobody edited since, are written in the new one.
class CChangeCurrentLanguageDialog : public QDialog
{
    Q_OBJECT

public:
    using ShowLanguage = std::function<void(const QString&)>;

    CChangeCurrentLanguageDialog(ZyvaneModel* model, const std::vector<CodeLanguageEntry>* languages,
                                 const QString& templateFolder, ShowLanguage showLanguage,
                                 QWidget* parent = nullptr);
    CChangeCurrentLanguageDialog(ZyPackage* library, const std::vector<CodeLanguageEntry>* languages,
                                 const QString& templateFolder, ShowLanguage showLanguage,
                                 QWidget* parent = nullptr);

    // After OK: the language that was stored.
    const QString& NewLanguage() const { return m_strNewLanguage; }

    void OnOK();

private:
    void Build(const std::vector<CodeLanguageEntry>* languages, const QString& templateFolder);

    // 0: a model; 1: a package library.
    int m_iObjectKind;
    ZyvaneModel* m_pModel = nullptr;
    ZyPackage* m_pLibrary = nullptr;
    const std::vector<CodeLanguageEntry>* m_pLanguages = nullptr;
    ShowLanguage m_showLanguage;
    QString m_strObjectName;
    QString m_strNewLanguage;
    QString m_strCurrentLanguage;
    QComboBox* m_pLanguage = nullptr;
};
