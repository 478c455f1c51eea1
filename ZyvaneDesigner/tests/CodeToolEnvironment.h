#pragma once

#include <QProcessEnvironment>

namespace codetools {

// The environment for a language's own tool run by a test: the test's, in
// a UTF-8 locale. The tools take file names through the locale, and Java
// refuses any letter its locale cannot spell, so under another locale they
// could not reach files under a folder named in another script.
inline QProcessEnvironment Utf8Environment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return environment;
}

} // namespace codetools
