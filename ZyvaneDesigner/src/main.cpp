#include <QApplication>

#include "CZyvaneDesignerApp.h"
#include "QtUiServices.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zyvane"));
    QtUiServices services;
    CZyvaneDesignerApp app(services, QApplication::applicationDirPath());
    return app.Run(QApplication::arguments());
}
