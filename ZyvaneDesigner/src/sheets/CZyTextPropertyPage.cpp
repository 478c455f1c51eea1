#include "CZyTextPropertyPage.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "IUiServices.h"
#include "PropertySheetContext.h"
#include "StringTable.h"
#include "ZyTextGraph.h"

CZyTextPropertyPage::CZyTextPropertyPage(PropertySheetContext& context, QWidget* parent)
    : CZyFormatPageBase(tr("Text"), context, parent)
{
    auto* layout = new QVBoxLayout(this);
    m_pText = new QPlainTextEdit(this);
    m_pText->setObjectName(QStringLiteral("TextEdit"));
    // Tab leaves the box, as it leaves every box of the sheets.
    m_pText->setTabChangesFocus(true);
    layout->addWidget(m_pText);
}

void CZyTextPropertyPage::OnInitPage()
{
    if (auto* text = dynamic_cast<ZyTextGraph*>(m_pGraph)) {
        QString shown = QString::fromStdString(text->GetText());
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        m_pText->setPlainText(shown);
    }
    m_strLoaded = m_pText->toPlainText();
    connect(m_pText, &QPlainTextEdit::textChanged, this, [this] { SetModified(true); });
}

bool CZyTextPropertyPage::OnKillActive()
{
    if (m_pText->toPlainText().isEmpty()) {
        Context().services->ShowMessage(StringTable::kNameEmpty, IUiServices::Icon::Information);
        return false;
    }
    return true;
}

void CZyTextPropertyPage::OnPageSave()
{
    auto* text = dynamic_cast<ZyTextGraph*>(m_pGraph);
    if (!text)
        return;
    // Every line break is stored as carriage return + line feed. An untouched
    // text is normalised from what was stored, so that a lone carriage
    // return (which the edit would turn into a line break) stays as it was.
    QString stored = m_pText->toPlainText();
    if (stored == m_strLoaded) {
        stored = QString::fromStdString(text->GetText());
        stored.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }
    stored.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    text->SetText(stored.toStdString());
    RedrawGraphDiagram();
}
