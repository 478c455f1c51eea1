#pragma once

#include <QHash>
#include <QString>
#include <QTranslator>

#include "ZyLanguageExports.h"

// Hands Qt the texts of a language library's catalog.
class CatalogTranslator : public QTranslator
{
public:
    // Copies the entries: the library may be unloaded afterwards.
    explicit CatalogTranslator(const ZyLanguageCatalogEntry* entries);

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return m_texts.isEmpty(); }
    // The locale the catalog names, empty when it names none.
    QString LocaleName() const { return m_locale; }

private:
    QHash<QString, QString> m_texts;
    QString m_locale;
};
