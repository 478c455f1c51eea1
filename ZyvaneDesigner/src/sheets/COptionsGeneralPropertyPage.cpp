#include "COptionsGeneralPropertyPage.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "FirstFieldFocus.h"
#include "FormatColors.h"
#include "IUiServices.h"
#include "LogFontConversion.h"
#include "PropertySheetContext.h"
#include "ReadOnlyField.h"
#include "ZyApplicationConfig.h"

namespace {

int RunOptionsDialog(IUiServices* services, QDialog& dialog)
{
    return services ? services->RunDialog(dialog) : dialog.exec();
}

} // namespace

COptionsGeneralPropertyPage::COptionsGeneralPropertyPage(PropertySheetContext& context, QWidget* parent)
    : CPropertyPageBase(tr("General"), context, parent)
{
    setObjectName(QStringLiteral("COptionsGeneralPropertyPage"));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(tr("Default font"), this);
    auto* grid = new QGridLayout(group);
    m_pFont = new QPushButton(tr("Font..."), group);
    m_pFont->setObjectName(QStringLiteral("FontButton"));
    // Qt's font dialog has no colour, so the colour has a button of its own.
    m_pColor = new QPushButton(tr("Color..."), group);
    m_pColor->setObjectName(QStringLiteral("ColorButton"));
    m_pFaceName = new QLineEdit(group);
    m_pFaceName->setObjectName(QStringLiteral("FaceNameEdit"));
    ReadOnlyField::Show(m_pFaceName);
    FirstFieldFocus::MarkChooser(*m_pFont);
    FirstFieldFocus::MarkChooser(*m_pColor);
    grid->addWidget(m_pFont, 0, 0);
    grid->addWidget(m_pColor, 0, 1);
    grid->addWidget(m_pFaceName, 1, 0, 1, 2);
    // The general format's font reaches the free texts only: every element
    // kind draws with the font of its own default format.
    auto* reach = new QLabel(
        tr("New free texts take this font and colour; each element kind takes the font of its row on the Format page."),
        group);
    reach->setObjectName(QStringLiteral("FontReachLabel"));
    reach->setWordWrap(true);
    grid->addWidget(reach, 2, 0, 1, 2);
    layout->addWidget(group);
    layout->addStretch();
    connect(m_pFont, &QPushButton::clicked, this, &COptionsGeneralPropertyPage::OnFont);
    connect(m_pColor, &QPushButton::clicked, this, &COptionsGeneralPropertyPage::OnColor);
}

void COptionsGeneralPropertyPage::OnInitPage()
{
    const ZyFontFormat& general = ZyApplicationConfig::GetCurrConfig()->m_GeneralDefFormat.m_FontFormat;
    m_logFont = general.m_LogFont;
    m_crFontColor = general.m_ulColor;
    ShowFont();
}

void COptionsGeneralPropertyPage::ShowFont()
{
    // The face the text is drawn with; the stored one may be a face this
    // system lacks, and stays stored until the user picks another face.
    m_strFaceName = LogFontConversion::DrawnFace(m_logFont);
    m_pFaceName->setText(m_strFaceName);
    // The face name is written in the chosen colour, the only place it shows.
    QPalette palette = m_pFaceName->palette();
    palette.setColor(QPalette::Text, FormatColorToQt(m_crFontColor));
    m_pFaceName->setPalette(palette);
}

void COptionsGeneralPropertyPage::OnFont()
{
    QFont shown = LogFontConversion::ToQFont(m_logFont);
    shown.setFamily(m_strFaceName);
    QFontDialog dialog(shown);
    dialog.setObjectName(QStringLiteral("FontDialog"));
    const QFont offered = dialog.currentFont();
    if (RunOptionsDialog(Context().services, dialog) != QDialog::Accepted)
        return;
    const ZyLogFont chosen = LogFontConversion::FromDialogFont(dialog.currentFont(), offered, m_logFont);
    // A font left as the dialog showed it is no change.
    if (chosen.SameAs(m_logFont))
        return;
    m_logFont = chosen;
    ShowFont();
    SetModified(true);
}

void COptionsGeneralPropertyPage::OnColor()
{
    QColorDialog dialog(FormatColorToQt(m_crFontColor));
    dialog.setObjectName(QStringLiteral("ColorDialog"));
    if (RunOptionsDialog(Context().services, dialog) != QDialog::Accepted)
        return;
    const auto chosen = FormatColorFromQt(dialog.currentColor());
    if (chosen == m_crFontColor)
        return;
    m_crFontColor = chosen;
    ShowFont();
    SetModified(true);
}

void COptionsGeneralPropertyPage::OnPageSave()
{
    ZyApplicationConfig* config = ZyApplicationConfig::GetCurrConfig();
    config->m_GeneralDefFormat.m_FontFormat.m_LogFont = m_logFont;
    config->m_GeneralDefFormat.m_FontFormat.m_ulColor = m_crFontColor;
    config->m_LOGFONT = m_logFont;
    config->m_lDefaultFontColor = static_cast<std::int32_t>(m_crFontColor);
}
