/*
 * Shows a GUID beside a freshly drawn one and hands back the text of whichever applies.
 * AskForNewGuid drives it: SetGuid fills in the current value, the dialog runs, and NewGuidText is
 * read after OK. Nothing outside the dialog is written before that.
 */
#include "CGetGuidDlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "IUiServices.h"

CGetGuidDlg::CGetGuidDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CGetGuidDlg"));
    setWindowTitle(tr("Get GUID"));

    auto* newBox = new QGroupBox(tr("New"), this);
    auto* newLayout = new QGridLayout(newBox);
    m_pNewEdit = new QLineEdit(newBox);
    m_pNewEdit->setObjectName(QStringLiteral("NewGuid"));
    // Read-only, so the text can come only from OnRandom and is never half-typed.
    m_pNewEdit->setReadOnly(true);
    auto* random = new QPushButton(tr("Random"), newBox);
    random->setObjectName(QStringLiteral("Random"));
    newLayout->addWidget(new QLabel(tr("GUID:"), newBox), 0, 0);
    newLayout->addWidget(m_pNewEdit, 0, 1);
    newLayout->addWidget(random, 0, 2);

    auto* currentBox = new QGroupBox(tr("Current"), this);
    auto* currentLayout = new QGridLayout(currentBox);
    m_pCurrentEdit = new QLineEdit(currentBox);
    m_pCurrentEdit->setObjectName(QStringLiteral("CurrentGuid"));
    m_pCurrentEdit->setReadOnly(true);
    currentLayout->addWidget(new QLabel(tr("GUID:"), currentBox), 0, 0);
    currentLayout->addWidget(m_pCurrentEdit, 0, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(random, &QPushButton::clicked, this, &CGetGuidDlg::OnRandom);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(newBox);
    layout->addWidget(currentBox);
    layout->addWidget(buttons);
    // A GUID in its usual form has 32 hex digits and 4 hyphens, 36 characters in all. Measuring
    // with the wide letter W leaves room for them in a proportional font.
    m_pNewEdit->setMinimumWidth(m_pNewEdit->fontMetrics().horizontalAdvance(QString(36, u'W')));
}

// A text already drawn by OnRandom is kept, and NewGuidText would still prefer it to this GUID.
void CGetGuidDlg::SetGuid(const ZyGuid& guid)
{
    m_guid = guid;
    m_pCurrentEdit->setText(QString::fromStdString(guid.ToString()));
}

// A further press overwrites the earlier draw, so just the last one can be returned.
void CGetGuidDlg::OnRandom()
{
    m_strNewGuid = QString::fromStdString(ZyGuid::GetRandomGuid().ToString());
    m_pNewEdit->setText(m_strNewGuid);
}

QString CGetGuidDlg::NewGuidText() const
{
    // An empty m_strNewGuid is the sign that OnRandom has not run yet.
    return m_strNewGuid.isEmpty() ? QString::fromStdString(m_guid.ToString()) : m_strNewGuid;
}

bool AskForNewGuid(IUiServices& services, const ZyGuid& current, QString& guidText)
{
    CGetGuidDlg dialog;
    dialog.SetGuid(current);
    // Any result but Accepted leaves before guidText is assigned.
    if (services.RunDialog(dialog) != QDialog::Accepted)
        return false;
    guidText = dialog.NewGuidText();
    return true;
}
