#include "FileKindIconProvider.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "ZyFileKinds.h"
#include "ZyLanguageExports.h"

QString FileKindIconProvider::type(const QFileInfo& info) const
{
    // The MIME globs match the extension in any case, and so does this.
    if (!info.isDir())
        for (const ZyFileKinds::Entry& kind : ZyFileKinds::All())
            if (info.suffix().compare(QLatin1String(kind.extension), Qt::CaseInsensitive) == 0)
                return QCoreApplication::translate(ZY_LANGUAGE_INTERFACE_CONTEXT, kind.typeName);
    return QFileIconProvider::type(info);
}
