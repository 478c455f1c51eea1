#pragma once

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The "General" page of the "Edit current Language" sheet. It shows the code
// language of the chosen model or library and the template file that carries
// it; nothing here is stored, so its boxes are read-only: nothing typed into
// them could be lost.
class CGeneralCurrentLanguagePropertyPage : public QWidget
{
    Q_OBJECT

public:
    explicit CGeneralCurrentLanguagePropertyPage(QWidget* parent = nullptr);

    // The language setting and the template file found for it (empty when
    // no template has that key).
    void ShowCurrent(const QString& language, const QString& profile);

private:
    QLineEdit* m_pLanguage = nullptr;
    QLineEdit* m_pProfile = nullptr;
    QPushButton* m_pBrowse = nullptr;
    QPlainTextEdit* m_pComment = nullptr;
};
