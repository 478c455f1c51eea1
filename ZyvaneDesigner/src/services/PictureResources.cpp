#include "PictureResources.h"

#include <QHash>

QString PictureResources::Path(const char* name)
{
    return QStringLiteral(":/pictures/%1.svg").arg(QString::fromLatin1(name));
}

QIcon PictureResources::Icon(const QString& path)
{
    if (path.isEmpty())
        return QIcon();
    // One icon per file keeps one rendering cache per picture, however many
    // actions and tree items show it.
    static QHash<QString, QIcon> icons;
    auto found = icons.find(path);
    if (found == icons.end())
        found = icons.insert(path, QIcon(path));
    return *found;
}
