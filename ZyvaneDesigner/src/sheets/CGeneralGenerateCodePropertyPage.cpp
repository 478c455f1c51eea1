#include "CGeneralGenerateCodePropertyPage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "FileFolderHelpers.h"
#include "IUiServices.h"
#include "StringTable.h"
#include "ZyDoc.h"

CGeneralGenerateCodePropertyPage::CGeneralGenerateCodePropertyPage(ZyDoc* document, IUiServices& services,
                                                                   QWidget* parent)
    : QWidget(parent), m_pDocument(document), m_services(services)
{
    setObjectName(QStringLiteral("CGeneralGenerateCodePropertyPage"));
    m_strDirectory = QString::fromStdWString(m_pDocument->GetCodePath());

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(tr("Directory:"), this), 0, 0);
    m_pDirectory = new QLineEdit(m_strDirectory, this);
    m_pDirectory->setObjectName(QStringLiteral("DirectoryEdit"));
    m_pDirectory->setReadOnly(true);
    layout->addWidget(m_pDirectory, 0, 1);
    auto* browse = new QPushButton(tr("Browse..."), this);
    browse->setObjectName(QStringLiteral("Browse"));
    layout->addWidget(browse, 0, 2);
    m_pCheckModel = new QCheckBox(tr("Check model"), this);
    m_pCheckModel->setObjectName(QStringLiteral("CheckModel"));
    layout->addWidget(m_pCheckModel, 1, 0, 1, 3);
    layout->setRowStretch(2, 1);

    connect(browse, &QPushButton::clicked, this, &CGeneralGenerateCodePropertyPage::OnBrowse);
}

void CGeneralGenerateCodePropertyPage::OnBrowse()
{
    const QString chosen = m_services.ChooseFolder(StringTable::kSelectDirectory, m_strDirectory);
    if (chosen.isEmpty())
        return;
    m_strDirectory = chosen;
    m_pDirectory->setText(m_strDirectory);
    emit Modified();
}

bool CGeneralGenerateCodePropertyPage::OnApply()
{
    if (!FileFolderHelpers::IsDirectoryWritable(m_strDirectory.toStdString())) {
        m_services.ShowText(m_strDirectory + u'\n' + StringTable::Text(StringTable::kNoAuthorityToWrite),
                            StringTable::Text(StringTable::kAppTitle));
        return false;
    }
    m_pDocument->SetCodePath(m_strDirectory.toStdWString().c_str());
    return true;
}
