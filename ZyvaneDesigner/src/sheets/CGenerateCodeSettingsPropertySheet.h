#pragma once

#include <QDialog>

class CGeneralGenerateCodePropertyPage;
class IUiServices;
class QPushButton;
class ZyPackage;
class ZyvaneModel;

// "Setting for generate code": the code folder of a model or a package
// library. It closes with Accepted only after it stored a folder in which a
// file can be created, which the Generate Code commands rely on; a folder
// stored by Apply stays after a later Cancel.
class CGenerateCodeSettingsPropertySheet : public QDialog
{
    Q_OBJECT

public:
    // The caption given here is replaced by the string table's text, so that
    // the active interface language supplies it.
    CGenerateCodeSettingsPropertySheet(const QString& caption, ZyvaneModel* model, IUiServices& services,
                                       QWidget* parent = nullptr, int selectPage = 0);
    CGenerateCodeSettingsPropertySheet(const QString& caption, ZyPackage* library, IUiServices& services,
                                       QWidget* parent = nullptr, int selectPage = 0);

    CGeneralGenerateCodePropertyPage* GeneralPage() const { return m_pageGeneral; }

    void OnOK();
    void OnApply();

private:
    void Build(const QString& caption, int selectPage);

    CGeneralGenerateCodePropertyPage* m_pageGeneral = nullptr;
    QPushButton* m_pApply = nullptr;
};
