/*
 * Builds a page of read-only boxes for a code language and its template file; the values arrive
 * later through ShowCurrent, which may be called again to replace them.
 */
#include "CGeneralCurrentLanguagePropertyPage.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ReadOnlyField.h"

CGeneralCurrentLanguagePropertyPage::CGeneralCurrentLanguagePropertyPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CGeneralCurrentLanguagePropertyPage"));
    m_pLanguage = new QLineEdit(this);
    m_pLanguage->setObjectName(QStringLiteral("LanguageEdit"));
    ReadOnlyField::Show(m_pLanguage);
    m_pProfile = new QLineEdit(this);
    m_pProfile->setObjectName(QStringLiteral("ProfileEdit"));
    ReadOnlyField::Show(m_pProfile);
    m_pBrowse = new QPushButton(tr("Browse..."), this);
    m_pBrowse->setObjectName(QStringLiteral("BrowseProfile"));
    // There is no other file to choose: the language's template is the one.
    m_pBrowse->setEnabled(false);
    // The multi-line box is made read-only directly, while the two single-line boxes above go
    // through ReadOnlyField.
    m_pComment = new QPlainTextEdit(this);
    m_pComment->setObjectName(QStringLiteral("CommentEdit"));
    m_pComment->setReadOnly(true);
    // Tab leaves the box, as it leaves every box of the sheets.
    m_pComment->setTabChangesFocus(true);

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(tr("Language:"), this), 0, 0);
    layout->addWidget(m_pLanguage, 0, 1, 1, 2);
    layout->addWidget(new QLabel(tr("Profile:"), this), 1, 0);
    layout->addWidget(m_pProfile, 1, 1);
    layout->addWidget(m_pBrowse, 1, 2);
    layout->addWidget(new QLabel(tr("Comment:"), this), 2, 0, Qt::AlignTop);
    layout->addWidget(m_pComment, 2, 1, 1, 2);
}

void CGeneralCurrentLanguagePropertyPage::ShowCurrent(const QString& language, const QString& profile)
{
    // setText leaves the cursor at the end, which would scroll a long text to its tail. Moving it
    // to 0 shows the beginning of the language and of the profile, and an empty string simply
    // clears its box.
    m_pLanguage->setText(language);
    m_pLanguage->setCursorPosition(0);
    m_pProfile->setText(profile);
    m_pProfile->setCursorPosition(0);
}
