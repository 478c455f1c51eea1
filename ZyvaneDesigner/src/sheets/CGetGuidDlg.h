#pragma once

#include <QDialog>
#include <QString>

#include "ZyGuid.h"

class QLineEdit;

// "Get GUID": shows an object's identifier and offers a new random one.
// The object changes only when the page that opened it writes back.
class CGetGuidDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CGetGuidDlg(QWidget* parent = nullptr);

    void SetGuid(const ZyGuid& guid);
    // The identifier text the page takes on OK: the last random one, or the
    // current identifier when "Random" was never pressed, so that OK alone
    // never changes (or empties) an identity.
    QString NewGuidText() const;

    // "Random": a new random identifier replaces the new text.
    void OnRandom();

private:
    ZyGuid m_guid;
    QString m_strNewGuid;
    QLineEdit* m_pNewEdit = nullptr;
    QLineEdit* m_pCurrentEdit = nullptr;
};

class IUiServices;

// The "Set GUID..." button of every General page: runs the dialog on the
// object's current identifier; true with the page's new identifier text on
// OK, false (text untouched) on Cancel.
bool AskForNewGuid(IUiServices& services, const ZyGuid& current, QString& guidText);
