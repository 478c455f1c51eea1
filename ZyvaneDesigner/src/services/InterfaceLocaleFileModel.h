#pragma once

#include <QIdentityProxyModel>

class QFileDialog;

// Shows the file dialogs' sizes and dates in the interface language. Qt's
// file system model writes them in the system's locale, so a Chinese
// interface on an English desktop read "393 bytes" and English dates; the
// locale the interface language set (QLocale()) writes them here instead.
class InterfaceLocaleFileModel : public QIdentityProxyModel
{
public:
    // Puts the model between the dialog and its file system model, gives
    // the columns room for the names, sizes, kinds of file and dates they
    // show, and opens the dialog wide enough to show them side by side.
    static void UseIn(QFileDialog& dialog);

    explicit InterfaceLocaleFileModel(QObject* parent) : QIdentityProxyModel(parent) {}

    QVariant data(const QModelIndex& index, int role) const override;

protected:
    // Widens the dialog, when it is shown, by what its columns lack.
    bool eventFilter(QObject* watched, QEvent* event) override;
};
