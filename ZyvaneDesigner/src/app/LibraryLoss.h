#pragma once

#include <utility>
#include <vector>

#include <QString>
#include <QStringList>

class ZyPackage;
class ZyvaneModel;

// What writing content as a library leaves behind, named before the command
// acts: the kinds a library cannot hold, with their counts, and the
// relations that the library file keeps without being able to show them or
// that the conversion deletes in other packages.
class LibraryLoss
{
public:
    // Whether a library drops an element, relation or diagram of this type code.
    static bool DropsKind(int type);

    // Save As Library: what the file will not hold of the package, and its
    // relations whose other end lies outside it.
    static LibraryLoss OfExport(ZyPackage& package);
    // Save Model As New Library: what the file will not hold of the model.
    static LibraryLoss OfModel(ZyvaneModel& model);
    // Change To Library: what the package loses, and the relations of other
    // packages that end at what it loses, deleted with it.
    static LibraryLoss OfConversion(ZyPackage& package);

    bool IsEmpty() const { return m_kinds.empty() && m_outside.isEmpty() && m_deletedElsewhere.isEmpty(); }
    // One line per kind and per relation, under a heading for each group.
    QString Text() const;

private:
    enum class Outside { Ignore, Kept, Deleted };

    static LibraryLoss OfPackage(ZyPackage& package, Outside outside);
    void Walk(const std::vector<ZyPackage*>& roots, Outside outside);
    void Count(const QString& kind);

    QString m_packageName;
    std::vector<std::pair<QString, int>> m_kinds;
    QStringList m_outside;
    QStringList m_deletedElsewhere;
};
