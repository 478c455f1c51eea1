#include "CatalogTranslator.h"

namespace {

QString Key(const char* context, const char* source)
{
    return QString::fromUtf8(context) + QChar(u'\x1f') + QString::fromUtf8(source);
}

} // namespace

CatalogTranslator::CatalogTranslator(const ZyLanguageCatalogEntry* entries)
{
    for (const ZyLanguageCatalogEntry* entry = entries; entry && entry->context; ++entry)
        if (entry->source && entry->translation) {
            if (qstrcmp(entry->context, ZY_LANGUAGE_LOCALE_CONTEXT) == 0 &&
                qstrcmp(entry->source, ZY_LANGUAGE_LOCALE_SOURCE) == 0)
                m_locale = QString::fromUtf8(entry->translation);
            else
                m_texts.insert(Key(entry->context, entry->source), QString::fromUtf8(entry->translation));
        }
}

QString CatalogTranslator::translate(const char* context, const char* sourceText, const char*, int) const
{
    if (!context || !sourceText)
        return QString();
    // A dialog's texts are written with its own class's tr(), so the same
    // label reaches us under many contexts: the catalog keeps each such text
    // once, under the shared interface context.
    const auto found = m_texts.constFind(Key(context, sourceText));
    if (found != m_texts.constEnd())
        return *found;
    return m_texts.value(Key(ZY_LANGUAGE_INTERFACE_CONTEXT, sourceText));
}
