#pragma once

#include <QDialog>
#include <QRect>
#include <QString>

class IUiServices;
class QLabel;

// Help > About: the program's picture, its version and a link to its home
// page that shows a hover copy and a hand cursor while the mouse is on it.
class CAboutDlg : public QDialog
{
    Q_OBJECT

public:
    CAboutDlg(IUiServices& services, const QString& homePage, QWidget* parent = nullptr);

    QRect LinkRect() const { return m_rcLink; }
    QLabel* Link() const { return m_pLink; }
    QLabel* HoverLink() const { return m_pHoverLink; }

protected:
    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Strictly inside: the link's edge pixels do not count.
    bool OnLink(const QPoint& point) const;

    IUiServices& m_services;
    QString m_strHomePage;
    QString m_strHomePageHover;
    QRect m_rcLink;
    QLabel* m_pLink;
    QLabel* m_pHoverLink;
};
