#pragma once

#include <QString>
#include <QWidget>

class IUiServices;
class QCheckBox;
class QLineEdit;
class ZyDoc;

// The "General" page of the code folder sheet: the folder that receives the
// generated files of one model or package library. The folder is changed
// only by choosing one, and stored only when a file can be created in it.
class CGeneralGenerateCodePropertyPage : public QWidget
{
    Q_OBJECT

public:
    // `document` is the model or the package library.
    CGeneralGenerateCodePropertyPage(ZyDoc* document, IUiServices& services, QWidget* parent = nullptr);

    // Stores the shown folder in the document when it is writable; else
    // tells the user, stores nothing and gives false.
    bool OnApply();
    void OnBrowse();

    const QString& Directory() const { return m_strDirectory; }

signals:
    // The user chose a folder (the same one again counts too).
    void Modified();

private:
    void ShowDirectory();

    ZyDoc* m_pDocument;
    IUiServices& m_services;
    QString m_strDirectory;
    QLineEdit* m_pDirectory = nullptr;
    // Shown and kept, but what checking the model would mean is not settled:
    // nothing reads it.
    QCheckBox* m_pCheckModel = nullptr;
};
