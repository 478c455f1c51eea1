/*
 * Builds the About box and handles the link's mouse work in the dialog itself. The constructor
 * stacks two labels in one grid cell, showEvent records where the lower one ended up, and the move
 * and press handlers test the mouse against that rectangle through OnLink. The labels let mouse
 * events through, so the handlers receive positions in the dialog's own coordinates, the same ones
 * the rectangle uses.
 */
#include "CAboutDlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QUrl>
#include <QVBoxLayout>

#include "IUiServices.h"
#include "ProgramPictures.h"
#include "StringTable.h"

namespace {

QLabel* LinkLabel(const QString& text, const QColor& colour, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    // The box itself follows the mouse over the link.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

CAboutDlg::CAboutDlg(IUiServices& services, const QString& homePage, QWidget* parent)
    : QDialog(parent), m_services(services), m_strHomePage(homePage), m_strHomePageHover(homePage)
{
    setObjectName(QStringLiteral("CAboutDlg"));
    setWindowTitle(tr("About Zyvane"));
    // Without tracking, Qt sends move events only while a button is held, and the hover copy would
    // not appear.
    setMouseTracking(true);

    auto* layout = new QVBoxLayout(this);
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("AboutPicture"));
    picture->setPixmap(ProgramPictures::About());
    // What the picture says, for those who cannot see it.
    picture->setAccessibleName(StringTable::Text(StringTable::kAppTitle) + u' ' + ProgramPictures::VersionLine());
    layout->addWidget(picture);

    auto* row = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setPixmap(ProgramPictures::ProgramIcon());
    row->addWidget(icon);
    row->addWidget(new QLabel(tr("Zyvane Version %1").arg(QStringLiteral(ZYVANE_VERSION_TEXT)), this), 1);
    layout->addLayout(row);

    // The hover copy lies exactly over the link.
    auto* linkCell = new QGridLayout;
    m_pLink = LinkLabel(m_strHomePage, QColor(0, 0, 0xFF), this);
    m_pHoverLink = LinkLabel(m_strHomePageHover, QColor(0xFF, 0, 0xFF), this);
    m_pHoverLink->hide();
    linkCell->addWidget(m_pLink, 0, 0, Qt::AlignRight);
    linkCell->addWidget(m_pHoverLink, 0, 0, Qt::AlignRight);
    layout->addLayout(linkCell);
    if (m_strHomePage.isEmpty())
        m_pLink->hide();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

void CAboutDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Read on showing because the layout has placed the label by then; in the constructor its
    // geometry is not final. The empty rectangle makes OnLink refuse every point.
    m_rcLink = m_strHomePage.isEmpty() ? QRect() : m_pLink->geometry();
}

bool CAboutDlg::OnLink(const QPoint& point) const
{
    if (m_rcLink.isEmpty())
        return false;
    // QRect::right() would give left + width - 1, so the sum is formed here. With left 10 and
    // width 50, x from 11 to 59 is on the link, while 10 and 60 are not.
    const int right = m_rcLink.left() + m_rcLink.width();
    const int bottom = m_rcLink.top() + m_rcLink.height();
    return m_rcLink.left() < point.x() && point.x() < right && m_rcLink.top() < point.y() && point.y() < bottom;
}

void CAboutDlg::mouseMoveEvent(QMouseEvent* event)
{
    if (OnLink(event->position().toPoint())) {
        setCursor(Qt::PointingHandCursor);
        m_pHoverLink->show();
    } else {
        unsetCursor();
        m_pHoverLink->hide();
    }
    QDialog::mouseMoveEvent(event);
}

void CAboutDlg::mousePressEvent(QMouseEvent* event)
{
    // buttons() includes the button just pressed, so the equality rules out a press made while
    // another button is down.
    if (event->button() == Qt::LeftButton && event->buttons() == Qt::LeftButton &&
        event->modifiers() == Qt::NoModifier && OnLink(event->position().toPoint()))
        m_services.OpenUrl(QUrl(m_strHomePage));
    QDialog::mousePressEvent(event);
}
