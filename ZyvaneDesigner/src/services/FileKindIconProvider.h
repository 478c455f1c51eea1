#pragma once

#include <QFileIconProvider>

// Names the program's own kinds of file in the file dialogs' type column in
// the interface language. Qt would take the installed MIME type's comment
// in the desktop's language, or none when the program is not installed.
// Qt asks from its file-information thread, so this holds no state.
class FileKindIconProvider : public QFileIconProvider
{
public:
    QString type(const QFileInfo& info) const override;
};
