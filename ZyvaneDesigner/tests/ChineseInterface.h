/*
 * Loads the language library, wraps the catalog from its exported function in a translator and
 * installs that in the application. When a step fails no translator is installed, so tests ask
 * Installed() first.
 */
#pragma once

#include <dlfcn.h>

#include <memory>

#include <QCoreApplication>

#include "CatalogTranslator.h"
#include "ZyLanguageExports.h"

// The Chinese catalog, installed for the test's lifetime.
class ChineseInterface
{
public:
    ChineseInterface()
    {
        m_handle = dlopen(ZY_CHINESE_LANGUAGE, RTLD_NOW | RTLD_LOCAL);
        if (!m_handle)
            return;
        auto catalog = reinterpret_cast<ZyLanguageCatalogFunction>(dlsym(m_handle, ZY_LANGUAGE_CATALOG_EXPORT));
        if (!catalog)
            return;
        m_translator = std::make_unique<CatalogTranslator>(catalog());
        QCoreApplication::installTranslator(m_translator.get());
    }
    ~ChineseInterface()
    {
        // The translator is taken out of the application before the library that supplied its
        // catalog is closed.
        if (m_translator)
            QCoreApplication::removeTranslator(m_translator.get());
        if (m_handle)
            dlclose(m_handle);
    }
    bool Installed() const { return m_translator != nullptr; }

private:
    void* m_handle = nullptr;
    std::unique_ptr<CatalogTranslator> m_translator;
};
