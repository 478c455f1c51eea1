#pragma once

#include <memory>
#include <string>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "ScriptedUiServices.h"
#include "ZyApplicationConfig.h"

class CZyvaneDesignerApp;

// A fresh user for each test: temporary HOME and XDG folders, a program
// folder of its own, the configuration back at its built-in values, and
// scripted UI services.
class DesignerTestEnvironment
{
public:
    DesignerTestEnvironment();
    ~DesignerTestEnvironment();

    QString ConfigFile() const;
    // Writes a configuration file with these attributes on the root.
    void WriteConfig(const QString& rootAttributes) const;
    QString ProgramDir() const { return m_program.path(); }
    QString Home() const { return m_home.path(); }
    QString LanguagesDir() const;
    // Puts the built Chinese interface language where the program finds it.
    bool InstallChineseLanguage() const;
    // A model file with this model name, in the home folder.
    QString WriteModel(const QString& fileName, const QString& modelName) const;
    QString WriteTextFile(const QString& fileName, const QByteArray& content) const;
    // A writable copy of a stored diagram fixture in the home folder.
    QString CopyFixture(const char* stem, const QString& fileName) const;

    // The application, started with these arguments (after the program name).
    CZyvaneDesignerApp& Start(const QStringList& arguments = {});
    CZyvaneDesignerApp* App() { return m_app.get(); }
    void Stop();

    ScriptedUiServices services;

private:
    QTemporaryDir m_home;
    QTemporaryDir m_program;
    QByteArray m_savedHome;
    QByteArray m_savedConfigHome;
    std::unique_ptr<CZyvaneDesignerApp> m_app;
};
