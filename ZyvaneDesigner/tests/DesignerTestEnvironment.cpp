/*
 * Gives a test its own user and program folder and undoes the change when the test ends. The
 * constructor saves HOME and XDG_CONFIG_HOME, points them at temporary folders and resets the
 * shared configuration; the destructor stops the application and puts these back. The
 * configuration, the environment variables and the splash window belong to the whole process, so
 * two environments alive at once would overwrite each other's settings.
 */
#include "DesignerTestEnvironment.h"

#include <cstdlib>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStatusBar>
#include <QTest>

#include "CMainFrame.h"
#include "CSplashWnd.h"
#include "CZyvaneDesignerApp.h"
#include "StoredDiagramFixtures.h"
#include "ZyvaneModel.h"

namespace {

// The configuration as the program found it, before any test changed it.
const ZyApplicationConfig& PristineConfig()
{
    // The copy is taken on the first call only, so that call has to come before a test changes the
    // configuration.
    static const ZyApplicationConfig pristine = *ZyApplicationConfig::GetCurrConfig();
    return pristine;
}

} // namespace

DesignerTestEnvironment::DesignerTestEnvironment()
{
    PristineConfig();
    *ZyApplicationConfig::GetCurrConfig() = PristineConfig();
    m_savedHome = qgetenv("HOME");
    m_savedConfigHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", m_home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", QDir(m_home.path()).filePath(QStringLiteral(".config")).toUtf8());
    // QFile::copy makes no folders, so Languages has to exist before InstallChineseLanguage copies
    // into it.
    QDir(m_program.path()).mkpath(QStringLiteral("Languages"));
    CSplashWnd::Hide();
    CSplashWnd::SetPeriod(CSplashWnd::kDefaultPeriodMs);
}

DesignerTestEnvironment::~DesignerTestEnvironment()
{
    // The application goes first, while its home folder, configuration and environment are still
    // those it ran with.
    Stop();
    CSplashWnd::Hide();
    *ZyApplicationConfig::GetCurrConfig() = PristineConfig();
    qputenv("HOME", m_savedHome);
    qputenv("XDG_CONFIG_HOME", m_savedConfigHome);
}

QString DesignerTestEnvironment::ConfigFile() const
{
    return QDir(m_home.path()).filePath(QStringLiteral(".config/zyvane/ZyvaneConfig.xml"));
}

void DesignerTestEnvironment::WriteConfig(const QString& rootAttributes) const
{
    QDir().mkpath(QFileInfo(ConfigFile()).path());
    QFile file(ConfigFile());
    file.open(QIODevice::WriteOnly);
    file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ZyvaneDesignerConfig %1/>\n")
                   .arg(rootAttributes)
                   .toUtf8());
}

QString DesignerTestEnvironment::LanguagesDir() const
{
    return QDir(m_program.path()).filePath(QStringLiteral("Languages"));
}

bool DesignerTestEnvironment::InstallChineseLanguage() const
{
    // Gives false on a second call in the same environment, because QFile::copy does not overwrite
    // a file.
    return QFile::copy(QString::fromUtf8(ZY_CHINESE_LANGUAGE),
                       QDir(LanguagesDir()).filePath(QStringLiteral("ZyResourseCN.so")));
}

QString DesignerTestEnvironment::WriteTextFile(const QString& fileName, const QByteArray& content) const
{
    const QString path = QDir(m_home.path()).filePath(fileName);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return path;
}

QString DesignerTestEnvironment::WriteModel(const QString& fileName, const QString& modelName) const
{
    const QString path = QDir(m_home.path()).filePath(fileName);
    ZyvaneModel model(modelName.toStdString());
    model.SaveModelAs(path.toStdString());
    return path;
}

CZyvaneDesignerApp& DesignerTestEnvironment::Start(const QStringList& arguments)
{
    // The old application is destroyed before the new one is built; assigning over m_app alone
    // would have both alive for a moment.
    Stop();
    m_app = std::make_unique<CZyvaneDesignerApp>(services, m_program.path());
    m_app->InitInstance(QStringList(QStringLiteral("Zyvane")) + arguments);
    // An earlier test in the same run may have ended with a button down (a
    // press whose release it did not need): let it go on the new window's
    // status bar, which takes no clicks, so that this test's pointer moves
    // hover and are no drag.
    if (CMainFrame* frame = m_app->MainFrame())
        for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            if (QGuiApplication::mouseButtons() & button)
                QTest::mouseRelease(frame->statusBar(), button);
    // The reference holds until the next Start or Stop.
    return *m_app;
}

void DesignerTestEnvironment::Stop()
{
    m_app.reset();
}

QString DesignerTestEnvironment::CopyFixture(const char* stem, const QString& fileName) const
{
    const QString path = QDir(Home()).filePath(fileName);
    QFile::copy(QString::fromStdString(fixtures::FixturePath(stem)), path);
    // QFile::copy carries the source's permissions over, so the copy of a read-only fixture would
    // be read-only too.
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return path;
}
