#include "CMethodImplementPropertyPage.h"

#include <vector>

#include <QLabel>
#include <QVBoxLayout>

#include "CAttributeSettingPropertyPage.h"
#include "CSynEditCtrl.h"
#include "ZyMethod.h"
#include "ZyPara.h"

namespace {

// Languages whose operations are framed in their own way; the rest take the
// C form.
constexpr int kImplementPerl = 23;
constexpr int kImplementPhp = 24;
constexpr int kImplementPython = 27;
constexpr int kImplementRuby = 30;

constexpr int kImplementMacro = 2;
constexpr int kImplementTypedef = 3;

QString ImplementText(const std::string& text)
{
    return QString::fromStdString(text);
}

QLabel* ImplementLabel(const char* name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    // The line shows "&" as it is written in code, never as a mnemonic.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

CMethodImplementPropertyPage::CMethodImplementPropertyPage(ZyMethod* method, PropertySheetContext& context,
                                                           QWidget* parent)
    : CPropertyPageBase(tr("Implementation"), context, parent), m_pMethod(method)
{
    m_pSignature = ImplementLabel("SignatureLabel", tr("Method name"), this);
    m_pOpening = ImplementLabel("OpeningLabel", QStringLiteral("{"), this);
    m_pEditor = new CSynEditCtrl(this);
    m_pEditor->setObjectName(QStringLiteral("CodeEdit"));
    m_pClosing = ImplementLabel("ClosingLabel", QStringLiteral("}"), this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pSignature);
    layout->addWidget(m_pOpening);
    layout->addWidget(m_pEditor, 1);
    layout->addWidget(m_pClosing);
}

void CMethodImplementPropertyPage::OnInitPage()
{
    m_pEditor->SetShowLineNumber(true);
    m_pEditor->Initialize();
    m_pEditor->SetLanguage(m_iLanguage);
    if (m_pMethod)
        m_pEditor->SetText(m_pMethod->GetContent());
    BuildSignature();
    connect(m_pEditor, &QPlainTextEdit::textChanged, this, [this]() { SetModified(true); });
    m_bLoaded = true;
}

void CMethodImplementPropertyPage::OnPageSave()
{
    if (m_bLoaded && m_pMethod)
        m_pMethod->SetContent(m_pEditor->GetText());
}

void CMethodImplementPropertyPage::OnPageApply()
{
    OnPageSave();
}

void CMethodImplementPropertyPage::OnSetActive()
{
    BuildSignature();
}

QString CMethodImplementPropertyPage::SignatureText() const
{
    return m_pSignature->text();
}

QString CMethodImplementPropertyPage::OpeningText() const
{
    return m_pOpening->text();
}

QString CMethodImplementPropertyPage::ClosingText() const
{
    return m_pClosing->text();
}

QString CMethodImplementPropertyPage::MacroSignature() const
{
    QString line = QStringLiteral("#define ") + ImplementText(m_pMethod ? m_pMethod->GetName() : std::string());
    QStringList names;
    if (m_pParametersPage)
        for (const ZyPara* para : m_pParametersPage->ShownParas())
            names << ImplementText(para->GetName());
    if (!names.isEmpty())
        line += u'(' + names.join(u',') + u')';
    return line + QStringLiteral(" \\");
}

void CMethodImplementPropertyPage::BuildSignature()
{
    if (!m_pMethod)
        return;
    const QString name = ImplementText(m_pMethod->GetName());
    std::vector<const ZyPara*> paras;
    if (m_pParametersPage)
        paras.assign(m_pParametersPage->ShownParas().begin(), m_pParametersPage->ShownParas().end());
    QStringList names;
    for (const ZyPara* para : paras)
        names << ImplementText(para->GetName());

    switch (m_iLanguage) {
    case kImplementPerl:
        m_strSignature = QStringLiteral("sub ") + name;
        break;
    case kImplementPhp: {
        QStringList pieces;
        for (const QString& paraName : names)
            pieces << u'$' + paraName;
        m_strSignature = QStringLiteral("function ") + name + u'(' + pieces.join(u',') + u')';
        break;
    }
    case kImplementPython:
        m_strSignature = QStringLiteral("def ") + name + QStringLiteral("(self ") +
                         (names.isEmpty() ? QString() : u',' + names.join(u',')) + QStringLiteral("):");
        m_pOpening->clear();
        m_pClosing->clear();
        break;
    case kImplementRuby:
        m_strSignature = QStringLiteral("def ") + name + u'(' + names.join(u',') + u')';
        m_pOpening->clear();
        m_pClosing->setText(QStringLiteral("end"));
        break;
    default:
        if (m_iMethodKind == kImplementMacro) {
            m_pSignature->setText(MacroSignature());
            return;
        }
        if (m_iMethodKind == kImplementTypedef)
            return;
        {
            QStringList pieces;
            for (const ZyPara* para : paras)
                pieces << ImplementText(para->GetType()) + u' ' + ImplementText(para->GetName());
            m_strSignature = ImplementText(m_pMethod->GetReturnType()) + u' ' + name + u'(' + pieces.join(u',') + u')';
        }
        break;
    }
    m_pSignature->setText(m_strSignature);
}

void CMethodImplementPropertyPage::OnSetMethodKind(int kind)
{
    m_iMethodKind = kind;
    switch (m_iLanguage) {
    case kImplementPerl:
    case kImplementPhp:
        return;
    case kImplementPython:
        m_pOpening->clear();
        m_pClosing->clear();
        return;
    case kImplementRuby:
        m_pOpening->clear();
        m_pClosing->setText(QStringLiteral("end"));
        return;
    default:
        break;
    }
    if (kind == kImplementMacro) {
        m_pSignature->setText(MacroSignature());
        m_pOpening->clear();
        m_pClosing->clear();
    } else if (kind == kImplementTypedef) {
        m_pSignature->setText(QStringLiteral("typedef"));
        m_pOpening->clear();
        m_pClosing->setText(ImplementText(m_pMethod ? m_pMethod->GetName() : std::string()) + u';');
    }
}
