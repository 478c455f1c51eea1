/*
 * Shows an operation's body in a code editor between frame lines that imitate the surrounding
 * code. OnInitPage loads the body and builds the signature, and OnPageSave writes back the
 * editor's text alone. The code language picks the form of the frame first; the macro and typedef
 * forms apply just to languages without a case of their own. BuildSignature can run again at any
 * time to pick up changed parameters, while OnSetMethodKind adapts the opening and closing lines.
 * The language must be set before loading, since the editor receives it there.
 */
#include "CMethodImplementPropertyPage.h"

#include <vector>

#include <QLabel>
#include <QVBoxLayout>

#include "CSynEditCtrl.h"
#include "SyntaxLanguage.h"
#include "ZyMethod.h"
#include "ZyPara.h"

namespace {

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
    // The stretch factor gives the editor the spare height, so the frame lines stay close around
    // the code.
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
    // Connected after the text is loaded, so that filling the editor does not mark the page as
    // changed.
    connect(m_pEditor, &QPlainTextEdit::textChanged, this, [this]() { SetModified(true); });
    m_bLoaded = true;
}

void CMethodImplementPropertyPage::OnPageSave()
{
    // Before loading, the editor does not hold the operation's body yet, and saving then would
    // overwrite the stored body with the editor's initial text.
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

// The flag, not the text, decides what is shown, so a name typed as empty appears empty instead of
// falling back to the operation's own. The labels are not rebuilt here; the next BuildSignature
// shows the new texts.
void CMethodImplementPropertyPage::ShowAsTyped(const std::string& name, const std::string& returnType)
{
    m_bTyped = true;
    m_strTypedName = ImplementText(name);
    m_strTypedReturnType = ImplementText(returnType);
}

std::vector<ZyPara> CMethodImplementPropertyPage::ShownParas() const
{
    // Calling an empty std::function would throw, so a page without a source gets an empty list.
    return m_parameters ? m_parameters() : std::vector<ZyPara>();
}

QString CMethodImplementPropertyPage::ShownName() const
{
    if (m_bTyped)
        return m_strTypedName;
    return ImplementText(m_pMethod ? m_pMethod->GetName() : std::string());
}

QString CMethodImplementPropertyPage::ShownReturnType() const
{
    if (m_bTyped)
        return m_strTypedReturnType;
    return ImplementText(m_pMethod ? m_pMethod->GetReturnType() : std::string());
}

// Parameters appear by name without their types: MAX with a and b gives "#define MAX(a,b) \", and
// without parameters the parentheses go too, as in "#define MAX \". The closing backslash
// continues the macro onto the body's lines.
QString CMethodImplementPropertyPage::MacroSignature() const
{
    QString line = QStringLiteral("#define ") + ShownName();
    QStringList names;
    for (const ZyPara& para : ShownParas())
        names << ImplementText(para.GetName());
    if (!names.isEmpty())
        line += u'(' + names.join(u',') + u')';
    return line + QStringLiteral(" \\");
}

// Rebuilds the signature from the current name, return type and parameters. Without an operation
// the label keeps the text given in the constructor.
void CMethodImplementPropertyPage::BuildSignature()
{
    if (!m_pMethod)
        return;
    const QString name = ShownName();
    const std::vector<ZyPara> paras = ShownParas();
    QStringList names;
    for (const ZyPara& para : paras)
        names << ImplementText(para.GetName());

    switch (m_iLanguage) {
    case kSyntaxPerl:
        // The Perl line carries the name alone, without the parameters.
        m_strSignature = QStringLiteral("sub ") + name;
        break;
    case kSyntaxPhp: {
        QStringList pieces;
        for (const QString& paraName : names)
            pieces << u'$' + paraName;
        m_strSignature = QStringLiteral("function ") + name + u'(' + pieces.join(u',') + u')';
        break;
    }
    case kSyntaxPython:
        // The comma belongs to the parameter part: a and b on run give "def run(self ,a,b):", and
        // no parameters give "def run(self ):".
        m_strSignature = QStringLiteral("def ") + name + QStringLiteral("(self ") +
                         (names.isEmpty() ? QString() : u',' + names.join(u',')) + QStringLiteral("):");
        m_pOpening->clear();
        m_pClosing->clear();
        break;
    case kSyntaxRuby:
        m_strSignature = QStringLiteral("def ") + name + u'(' + names.join(u',') + u')';
        m_pOpening->clear();
        m_pClosing->setText(QStringLiteral("end"));
        break;
    default:
        if (m_iMethodKind == kImplementMacro) {
            m_pSignature->setText(MacroSignature());
            return;
        }
        // The signature label keeps the "typedef" that OnSetMethodKind put there, even when the
        // page becomes current again.
        if (m_iMethodKind == kImplementTypedef)
            return;
        {
            QStringList pieces;
            for (const ZyPara& para : paras)
                pieces << ImplementText(para.GetType()) + u' ' + ImplementText(para.GetName());
            // Type and name are joined by a space and the parameters by a bare comma, as in "int
            // add(int a,int b)".
            m_strSignature = ShownReturnType() + u' ' + name + u'(' + pieces.join(u',') + u')';
        }
        break;
    }
    m_pSignature->setText(m_strSignature);
}

// Fits the frame to the kind after loading. The four script languages ignore the kind and keep
// their own frame; elsewhere a macro loses both braces, and a typedef reads "typedef", the body,
// then the name with a semicolon. Kinds 0 and 1 leave the lines as they stand.
void CMethodImplementPropertyPage::OnSetMethodKind(int kind)
{
    m_iMethodKind = kind;
    switch (m_iLanguage) {
    case kSyntaxPerl:
    case kSyntaxPhp:
        return;
    case kSyntaxPython:
        m_pOpening->clear();
        m_pClosing->clear();
        return;
    case kSyntaxRuby:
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
        m_pClosing->setText(ShownName() + u';');
    }
}
