#include "ZyHanFaces.h"

#include <map>

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QStringList>

#include "ZyPainterDrawContext.h"

namespace
{
const QString kSansFace = QStringLiteral("Noto Sans CJK SC");
const QString kMonoFace = QStringLiteral("Noto Sans Mono CJK SC");

// Each family given the face, with the substitutes it had before.
std::map<QString, QStringList>& Changed()
{
    static std::map<QString, QStringList> changed;
    return changed;
}

void Restore()
{
    for (const auto& [family, before] : Changed()) {
        QFont::removeSubstitutions(family);
        if (!before.isEmpty())
            QFont::insertSubstitutions(family, before);
    }
    Changed().clear();
}

// Adds `face` behind whatever draws `family` now. A name no installed family
// has (the desktop's "Sans Serif", a stored "MS Sans Serif" without
// substitutes) first gets the family it resolves to: else the Chinese face
// would draw its Latin letters too.
void AddBehind(const QString& family, const QString& face)
{
    if (family.isEmpty() || Changed().contains(family))
        return;
    const QStringList before = QFont::substitutes(family);
    QStringList after = before;
    if (after.isEmpty() && !QFontDatabase::hasFamily(family))
        after << QFontInfo(QFont(family)).family();
    if (after.contains(face))
        return;
    after << face;
    Changed().emplace(family, before);
    QFont::removeSubstitutions(family);
    QFont::insertSubstitutions(family, after);
}

} // namespace

void ZyHanFaces::PreferSimplifiedChinese(bool prefer)
{
    // The stored faces' substitutes come first, so that the Chinese face
    // goes behind them rather than before.
    ZyPainterDrawContext::InstallFaceSubstitutes();
    const bool wasPreferred = !Changed().empty();
    Restore();
    if (prefer && QFontDatabase::hasFamily(kSansFace)) {
        const QString mono = QFontDatabase::hasFamily(kMonoFace) ? kMonoFace : kSansFace;
        for (const QString& family : QFontDatabase::families())
            if (!QFontDatabase::writingSystems(family).contains(QFontDatabase::SimplifiedChinese))
                AddBehind(family, QFontDatabase::isFixedPitch(family) ? mono : kSansFace);
        for (const QString& family : QFont::substitutions())
            AddBehind(family, kSansFace);
        for (const QString& family : QGuiApplication::font().families())
            AddBehind(family, kSansFace);
        AddBehind(QFontDatabase::systemFont(QFontDatabase::FixedFont).family(), mono);
    }
    // Qt keeps each font's faces once chosen; forgetting them makes the
    // fonts in use choose again.
    if (wasPreferred || !Changed().empty())
        QFont::cleanup();
}
