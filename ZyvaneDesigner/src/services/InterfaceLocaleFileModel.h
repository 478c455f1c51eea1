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
    // Puts the model between the dialog and its file system model, and
    // gives the columns room for the sizes, kinds of file and dates they show.
    static void UseIn(QFileDialog& dialog);

    explicit InterfaceLocaleFileModel(QObject* parent) : QIdentityProxyModel(parent) {}

    QVariant data(const QModelIndex& index, int role) const override;
};
