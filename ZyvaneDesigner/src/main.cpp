#include <QApplication>
#include <QIcon>

#include "CZyvaneDesignerApp.h"
#include "ProgramPictures.h"
#include "QtUiServices.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zyvane"));
    QApplication::setWindowIcon(QIcon(ProgramPictures::IconPath()));
    QtUiServices services;
    CZyvaneDesignerApp app(services, QApplication::applicationDirPath());
    return app.Run(QApplication::arguments());
}
