// The real message boxes and dialogs behind the questions of the commands.

#include <functional>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "QtUiServices.h"
#include "StringTable.h"

// A deletion nothing can undo is asked with Cancel as the default button, so
// that Delete followed by a held Enter does not remove one selection after
// another; the question says what goes: the drawings only, or the element
// from the model.
TEST(QtUiServicesTest, QuestionsBeforeADeletionSayWhatGoesAndEnterCancels)
{
    struct Case
    {
        int stringId;
        const char* removes;
    };
    for (const Case& c : {Case{StringTable::kConfirmRemoveDrawings, "diagram"},
                          Case{StringTable::kConfirmDelete, "model"}}) {
        SCOPED_TRACE(c.stringId);
        QString shown;
        bool cancelIsDefault = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            shown = box->text();
            cancelIsDefault = box->defaultButton() == box->button(QMessageBox::Cancel);
            QTest::keyClick(box, Qt::Key_Return);
        });
        QtUiServices services;
        EXPECT_EQ(services.AskIrreversible(c.stringId), IUiServices::Answer::Cancel);
        EXPECT_TRUE(cancelIsDefault);
        EXPECT_TRUE(shown.contains(QLatin1String(c.removes))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QLatin1String("cannot be undone"))) << shown.toStdString();
    }
}

// A save dialog that leaves the question whether to replace a file to its
// caller gives back an existing file unasked: the caller refuses the file of
// an open document before anything is asked. Left to the dialog, it asks.
TEST(QtUiServicesTest, TheSaveDialogAsksAboutAnExistingFileOnlyWhenItIsToAsk)
{
    QTemporaryDir folder(QDir::temp().filePath(QStringLiteral("Käse 文档 XXXXXX")));
    ASSERT_TRUE(folder.isValid());
    const QString existing = QDir(folder.path()).filePath(QStringLiteral("Laden 商店.zvo"));
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    for (const auto replace : {IUiServices::ReplaceQuestion::ByCaller, IUiServices::ReplaceQuestion::InDialog}) {
        const bool byCaller = replace == IUiServices::ReplaceQuestion::ByCaller;
        SCOPED_TRACE(byCaller ? "by the caller" : "in the dialog");
        QString asked;
        bool typed = false;
        QTimer watch;
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                asked = box->text();
                box->reject();
            } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                if (typed) {
                    dialog->reject();
                    return;
                }
                typed = true;
                dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QFileInfo(existing).fileName());
                // Clicked once this timer's turn is over: the timer must
                // still fire while a question of the dialog is up.
                QMetaObject::invokeMethod(
                    dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Save),
                    &QAbstractButton::click, Qt::QueuedConnection);
            }
        });
        watch.start();
        QtUiServices services;
        const QString chosen = services.ChooseSaveFile(folder.path(), QStringLiteral("Models (*.zvo)"),
                                                       QStringLiteral("zvo"), replace);
        watch.stop();
        EXPECT_EQ(chosen, byCaller ? existing : QString());
        EXPECT_EQ(asked.isEmpty(), byCaller) << asked.toStdString();
    }

    // The caller's question names the whole path, and No is the default.
    QString shown;
    bool noIsDefault = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown = box->text();
        noIsDefault = box->defaultButton() == box->button(QMessageBox::No);
        QTest::keyClick(box, Qt::Key_Return);
    });
    QtUiServices services;
    EXPECT_FALSE(services.AskReplaceFile(existing));
    EXPECT_TRUE(noIsDefault);
    EXPECT_EQ(shown, existing + QStringLiteral(" already exists.\nDo you want to replace it?"));
}

// A folder that is not there yet (the documents folder of a new account)
// opens the nearest folder above it that is: the dialog neither starts
// elsewhere nor offers the missing folder's name as a file to open.
TEST(QtUiServicesTest, AMissingStartFolderOpensTheNearestFolderAboveIt)
{
    QTemporaryDir home(QDir::temp().filePath(QStringLiteral("Käse 文档 XXXXXX")));
    ASSERT_TRUE(home.isValid());
    const QString missing = QDir(home.path()).filePath(QStringLiteral("Documents/Proj 项目"));
    QtUiServices services;
    const struct
    {
        const char* what;
        std::function<void()> show;
        const char* offeredName;
    } dialogs[] = {
        {"open", [&] { services.ChooseOpenFile(missing, QStringLiteral("Models (*.zvo)")); }, ""},
        {"folder", [&] { services.ChooseFolder(StringTable::kAppTitle, missing); }, ""},
        // A save dialog keeps the name it offers.
        {"save",
         [&] {
             services.ChooseSaveFile(missing + QStringLiteral("/Laden 商店.zvo"), QStringLiteral("Models (*.zvo)"),
                                     QStringLiteral("zvo"));
         },
         "Laden 商店.zvo"},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.what);
        QString folder;
        QString fileName = QStringLiteral("no dialog came up");
        QTimer watch;
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                watch.stop();
                folder = dialog->directory().absolutePath();
                const auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                fileName = name ? name->text() : QString();
                dialog->reject();
            }
        });
        watch.start();
        d.show();
        EXPECT_EQ(folder, QDir(home.path()).absolutePath());
        EXPECT_EQ(fileName, QString::fromUtf8(d.offeredName));
    }
}

// Where no window manager places windows (a bare X server, a kiosk), every
// dialog and box comes up over the main window, as the sheets do, not in
// the screen's top-left corner: the program sets no parent of its own.
TEST(QtUiServicesTest, DialogsAndBoxesComeUpOverTheMainWindow)
{
    QMainWindow main;
    main.setGeometry(500, 300, 900, 640);
    main.show();
    QtUiServices services;
    const struct
    {
        const char* what;
        std::function<void()> show;
    } dialogs[] = {
        {"open", [&] { services.ChooseOpenFile(QDir::tempPath(), QStringLiteral("Models (*.zvo)")); }},
        {"save",
         [&] { services.ChooseSaveFile(QDir::tempPath(), QStringLiteral("Models (*.zvo)"), QStringLiteral("zvo")); }},
        {"folder", [&] { services.ChooseFolder(StringTable::kAppTitle, QDir::tempPath()); }},
        {"message", [&] { services.ShowMessage(StringTable::kSelectFileFirst, IUiServices::Icon::Information); }},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.what);
        QWidget* parent = nullptr;
        QPoint middle;
        QTimer watch;
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                watch.stop();
                parent = dialog->parentWidget();
                middle = dialog->frameGeometry().center();
                dialog->reject();
            }
        });
        watch.start();
        d.show();
        EXPECT_EQ(parent, &main);
        EXPECT_TRUE(main.frameGeometry().contains(middle)) << middle.x() << "," << middle.y();
    }
}
