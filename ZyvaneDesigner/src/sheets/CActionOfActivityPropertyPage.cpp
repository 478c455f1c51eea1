/*
 * Shows an activity's action in four boxes and writes it back as one new record. OnInitPage copies
 * the activity's values into the boxes and only then connects the change signals; OnPageSave reads
 * the boxes and hands the activity a complete ZyActionOfActivity. The action type passes through
 * ShownActionType on the way in and StoredActionType on the way out, so a listed type stays
 * English in the record while the box shows the interface language. The two numbers are also kept
 * in members, which supply the value when a box holds no usable number.
 */
#include "CActionOfActivityPropertyPage.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>

#include "StoredComboText.h"
#include "ZyActivity.h"
#include "ZyLanguageExports.h"

namespace {

// Stored in English whatever the interface language, so that a file reads
// alike everywhere; shown in the interface language.
const char* const kActionTypes[] = {ZY_INTERFACE_TEXT("undefined"), ZY_INTERFACE_TEXT("manual"),
                                    ZY_INTERFACE_TEXT("automated")};

// A text that is not a listed type, such as one the user made up, comes back unchanged and so is
// shown as stored.
QString ShownActionType(const QString& stored)
{
    for (const char* type : kActionTypes)
        if (stored == QLatin1String(type))
            return QCoreApplication::translate(ZY_LANGUAGE_INTERFACE_CONTEXT, type);
    return stored;
}

// A listed type chosen or typed in the interface language is stored as the
// listed word; any other text is stored as typed.
QString StoredActionType(const QString& shown)
{
    // The first match wins: if a language gave two types the same word, that word would be stored
    // as the earlier type.
    for (const char* type : kActionTypes)
        if (shown == QCoreApplication::translate(ZY_LANGUAGE_INTERFACE_CONTEXT, type))
            return QString::fromLatin1(type);
    return shown;
}

QLineEdit* DigitsEdit(const QString& name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    // The pattern accepts any count of digits, none included, so empty and oversized input is left
    // to DigitsValue. The box is the validator's parent and deletes it.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    return edit;
}

// A digits-only box left empty keeps the value it had.
int DigitsValue(const QLineEdit* edit, int previous)
{
    bool ok = false;
    // toInt fails on empty text and on a number too large for int. With previous at 30, "" and
    // "99999999999" both give 30, while "0045" gives 45.
    const int value = edit->text().toInt(&ok);
    return ok ? value : previous;
}

} // namespace

CActionOfActivityPropertyPage::CActionOfActivityPropertyPage(ZyActivity* activity, PropertySheetContext& context,
                                                             QWidget* parent)
    : CPropertyPageBase(tr("Action"), context, parent), m_pActivity(activity)
{
    setObjectName(QStringLiteral("CActionOfActivityPropertyPage"));
    m_pActionType = new QComboBox(this);
    m_pActionType->setObjectName(QStringLiteral("ActionTypeCombo"));
    m_pActionType->setEditable(true);
    m_pActionType->setInsertPolicy(QComboBox::NoInsert);
    for (const char* type : kActionTypes)
        m_pActionType->addItem(ShownActionType(QString::fromLatin1(type)));
    m_pContent = new QPlainTextEdit(this);
    m_pContent->setObjectName(QStringLiteral("ContentEdit"));
    // Tab leaves the box, as it leaves every box of the sheets.
    m_pContent->setTabChangesFocus(true);
    m_pTimeOut = DigitsEdit(QStringLiteral("TimeoutEdit"), this);
    m_pDuration = DigitsEdit(QStringLiteral("DurationEdit"), this);

    auto* layout = new QFormLayout(this);
    layout->addRow(tr("Action type:"), m_pActionType);
    layout->addRow(tr("Content:"), m_pContent);
    layout->addRow(tr("Timeout:"), m_pTimeOut);
    layout->addRow(tr("Duration:"), m_pDuration);
}

void CActionOfActivityPropertyPage::OnInitPage()
{
    if (m_pActivity) {
        const ZyActionOfActivity& action = m_pActivity->GetAction();
        StoredComboText::Show(m_pActionType, ShownActionType(QString::fromStdString(action.m_strActionType)));
        m_pContent->setPlainText(QString::fromStdString(action.m_strComment));
        m_iTimeOut = action.m_iTimeOut;
        m_iDuration = action.m_iDuration;
        m_pTimeOut->setText(QString::number(m_iTimeOut));
        m_pDuration->setText(QString::number(m_iDuration));
    }
    // Connected after the boxes are filled, so that loading the values does not mark the page as
    // modified.
    const auto changed = [this] { SetModified(true); };
    connect(m_pActionType, &QComboBox::currentTextChanged, this, changed);
    connect(m_pContent, &QPlainTextEdit::textChanged, this, changed);
    connect(m_pTimeOut, &QLineEdit::textChanged, this, changed);
    connect(m_pDuration, &QLineEdit::textChanged, this, changed);
}

void CActionOfActivityPropertyPage::OnPageSave()
{
    if (!m_pActivity)
        return;
    // The result goes back into the member, so a later save with an emptied box falls back to the
    // number last saved, not the one first loaded.
    m_iTimeOut = DigitsValue(m_pTimeOut, m_iTimeOut);
    m_iDuration = DigitsValue(m_pDuration, m_iDuration);
    ZyActionOfActivity action;
    // Any text is an action type, not only the listed ones.
    action.m_strActionType = StoredActionType(m_pActionType->currentText()).toStdString();
    action.m_strComment = m_pContent->toPlainText().toStdString();
    action.m_iTimeOut = m_iTimeOut;
    action.m_iDuration = m_iDuration;
    m_pActivity->SetAction(action);
}
