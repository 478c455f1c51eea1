// The real message boxes behind the questions of the editing commands.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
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
