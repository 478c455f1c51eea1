#include "CGeneralCurrentLanguagePropertyPage.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

CGeneralCurrentLanguagePropertyPage::CGeneralCurrentLanguagePropertyPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CGeneralCurrentLanguagePropertyPage"));
    auto* language = new QLineEdit(this);
    language->setObjectName(QStringLiteral("LanguageEdit"));
    auto* profile = new QLineEdit(this);
    profile->setObjectName(QStringLiteral("ProfileEdit"));
    auto* browse = new QPushButton(tr("Browse..."), this);
    browse->setObjectName(QStringLiteral("BrowseProfile"));
    auto* comment = new QPlainTextEdit(this);
    comment->setObjectName(QStringLiteral("CommentEdit"));
    // Tab leaves the box, as it leaves every box of the sheets.
    comment->setTabChangesFocus(true);

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(tr("Language:"), this), 0, 0);
    layout->addWidget(language, 0, 1, 1, 2);
    layout->addWidget(new QLabel(tr("Profile:"), this), 1, 0);
    layout->addWidget(profile, 1, 1);
    layout->addWidget(browse, 1, 2);
    layout->addWidget(new QLabel(tr("Comment:"), this), 2, 0, Qt::AlignTop);
    layout->addWidget(comment, 2, 1, 1, 2);
}
