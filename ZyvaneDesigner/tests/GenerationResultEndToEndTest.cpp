// Code > Generate Code in the real main window when the files cannot all be
// written where they go: the code folder sheet comes first when a package's
// folder cannot take files, the Result List lets the user read a long reason
// whole, and its Edit... says what to do when no program opens the file.
#include <map>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QComboBox>
#include <QDirIterator>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "CAttributeGridPage.h"
#include "CMainFrame.h"
#include "CPropertiesSettingPropertySheet.h"
#include "CZyComboGridCtrl.h"
#include "CZyWorkspaceDoc.h"
#include "CZyvaneDesignerApp.h"
#include "CZyvaneModelTreeView.h"
#include "CommandIds.h"
#include "CommandRegistry.h"
#include "DesignerTestEnvironment.h"
#include "FrameSwitchboard.h"
#include "PropertySheetKind.h"
#include "StatusPaneWatcher.h"
#include "StringTable.h"
#include "CChangeCurrentLanguageDialog.h"
#include "CodeToolEnvironment.h"
#include "MemberGeneration.h"
#include "ZyAttribute.h"
#include "ZyClass.h"
#include "ZyInterface.h"
#include "ZyMethod.h"
#include "ZyPackage.h"
#include "ZyPara.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace {

class GenerationResultEndToEndTest : public testing::Test
{
protected:
    // A model "Store" whose package "sales" holds a class Item and an
    // interface Priced, generated with the Java template into `folder`.
    void StartWithStore(const QString& folder)
    {
        env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
        const QString templates = QDir(env.ProgramDir()).filePath(QStringLiteral("FgcConfigFiles"));
        ASSERT_TRUE(QDir().mkpath(templates));
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(ZY_SHIPPED_TEMPLATES "/java.fgc"), templates + QStringLiteral("/java.fgc")));
        ASSERT_TRUE(QDir().mkpath(folder));
        app = &env.Start({QStringLiteral("--nologo")});
        ASSERT_EQ(app->CodeLanguages().size(), 1u);
        ZyvaneModel* store = app->m_pWorkspaceDoc->m_pWorkspace->CreateModel("Store", "");
        ASSERT_TRUE(store);
        ZyPackage* sales = store->CreatePackage("sales");
        sales->CreateInterface("Priced")->AddMethod(new ZyMethod("total", "double"));
        sales->CreateClass("Item");
        store->SetLanguage(app->CodeLanguages().front().m_strKey);
        store->SetCodePath(folder.toStdWString().c_str());
        ClickInTree(store);
    }

    // The model, shown again in the tree, clicked there.
    void ClickInTree(ZyvaneModel* model)
    {
        app->m_pWorkspaceDoc->RebuildTree();
        CZyvaneModelTreeView* tree = app->MainFrame()->ModelTree();
        QTreeWidgetItem* item = tree->FindModelItem(model);
        ASSERT_TRUE(item);
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(item).center());
        QApplication::processEvents();
    }

    // Code > Generate Code as the user chooses it; `onList` works the Result List.
    bool Generate(const std::function<void(QTableWidget&, QDialog&)>& onList = {})
    {
        env.services.onDialog = [onList](QDialog& dialog) {
            if (auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("FileList")); table && onList)
                onList(*table, dialog);
            return int(QDialog::Rejected);
        };
        return Choose(ID_CODE_GENERATE);
    }

    // The command from the menu bar, as the user chooses it.
    bool Choose(int id)
    {
        CMainFrame* frame = app->MainFrame();
        QAction* command = frame->Registry().FindAction(id);
        for (QAction* popup : frame->menuBar()->actions()) {
            QMenu* menu = popup->menu();
            if (!menu)
                continue;
            emit menu->aboutToShow();
            if (menu->actions().contains(command) && command->isEnabled()) {
                command->trigger();
                return true;
            }
        }
        return false;
    }

    // The program started with the shipped templates `other` and C++ only,
    // and a model "Library System" in C++ whose package "lending desk"
    // holds the public class `className` with the attribute `attribute` :
    // int, generated into a folder with non-ASCII letters. Sets `model`,
    // `otherKey`, `cppKey` and `folder`.
    ZyClass* StartLibrarySystem(const QString& other, const char* className, const char* attribute)
    {
        env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
        const QString templates = QDir(env.ProgramDir()).filePath(QStringLiteral("FgcConfigFiles"));
        EXPECT_TRUE(QDir().mkpath(templates));
        for (const QString& name : {other, QStringLiteral("c++.fgc")})
            EXPECT_TRUE(QFile::copy(QStringLiteral(ZY_SHIPPED_TEMPLATES "/") + name, templates + u'/' + name));
        folder = code.filePath(QStringLiteral("Zy Käse 代码"));
        EXPECT_TRUE(QDir().mkpath(folder));
        app = &env.Start({QStringLiteral("--nologo")});
        for (const CodeLanguageEntry& entry : app->CodeLanguages())
            (entry.m_strLanguage == "C++" ? cppKey : otherKey) = entry.m_strKey;
        EXPECT_FALSE(otherKey.empty());
        EXPECT_FALSE(cppKey.empty());

        model = app->m_pWorkspaceDoc->m_pWorkspace->CreateModel("Library System", "");
        ZyClass* item = model->CreatePackage("lending desk")->CreateClass(className);
        item->SetAttr(VisibilityPublic);
        auto* field = new ZyAttribute(attribute);
        field->SetType("int");
        item->AddAttribute(field);
        model->SetLanguage(cppKey);
        model->SetCodePath(folder.toStdWString().c_str());
        ClickInTree(model);
        return item;
    }

    // Code > Change Current Object Language..., choosing `key` for `model`.
    void ChangeLanguage(const std::string& key)
    {
        env.services.onDialog = [key](QDialog& dialog) {
            if (dynamic_cast<CChangeCurrentLanguageDialog*>(&dialog)) {
                auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("LanguageCombo"));
                combo->setCurrentIndex(combo->findText(QString::fromStdString(key)));
                dialog.findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
            }
            return dialog.result();
        };
        ASSERT_TRUE(Choose(ID_CODE_CHANGE_LANGUAGE));
        ASSERT_EQ(model->GetLanguage(), key);
    }

    // The path of the generated file that ends with `name`, from a first run.
    QString GeneratedFile(const QString& name)
    {
        QString found;
        const bool ran = Generate([&](QTableWidget& table, QDialog&) {
            for (int row = 0; row < table.rowCount(); ++row)
                if (table.item(row, 0)->text().endsWith(u'/' + name))
                    found = table.item(row, 0)->text();
        });
        EXPECT_TRUE(ran);
        env.services.log.clear();
        return found;
    }

    // Code > Generate Code; the reasons of the Result List's rows, by the
    // name of the file of each row, in the order shown.
    std::map<QString, QStringList> ResultRows()
    {
        std::map<QString, QStringList> reasons;
        EXPECT_TRUE(Generate([&](QTableWidget& table, QDialog&) {
            for (int row = 0; row < table.rowCount(); ++row)
                reasons[QFileInfo(table.item(row, 0)->text()).fileName()].append(table.item(row, 1)->text());
        }));
        return reasons;
    }

    // Runs `program` with `arguments` in a UTF-8 locale; its exit code, and
    // its output in `output`.
    static int Run(const QString& program, const QStringList& arguments, QString& output)
    {
        QProcess process;
        process.setProcessEnvironment(codetools::Utf8Environment());
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        if (!process.waitForFinished(120000))
            return -1;
        output = QString::fromUtf8(process.readAll());
        return process.exitCode();
    }

    DesignerTestEnvironment env;
    QTemporaryDir code;
    CZyvaneDesignerApp* app = nullptr;
    ZyvaneModel* model = nullptr;
    std::string otherKey;
    std::string cppKey;
    QString folder;
};

} // namespace

// Generating shows that it works: the window, painted again where the Code
// menu was, shows the step and the busy cursor before any file is written;
// the Result List comes once the step is over and the prompt is back.
TEST_F(GenerationResultEndToEndTest, GeneratingShowsItsStepUntilTheResultList)
{
    StartWithStore(code.path());
    CMainFrame* frame = app->MainFrame();
    const QString prompt = QStringLiteral("Please Select icon(s)");
    frame->SetPaneText(0, prompt);
    const QDir folder(code.path());
    StatusPaneWatcher watcher(frame->findChild<QLabel*>(QStringLiteral("StatusPane0")), [&folder] {
        return !folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty();
    });
    bool busyAtTheList = true;
    QString shownAtTheList;
    int written = 0;

    ASSERT_TRUE(Generate([&](QTableWidget& table, QDialog&) {
        busyAtTheList = QApplication::overrideCursor() != nullptr;
        shownAtTheList = frame->PaneText(0);
        written = table.rowCount();
    }));

    EXPECT_GT(written, 0);
    EXPECT_TRUE(watcher.SawBeforeTheWork(StringTable::Text(StringTable::kGeneratingCode)));
    EXPECT_FALSE(busyAtTheList);
    EXPECT_EQ(shownAtTheList, prompt);
    EXPECT_EQ(frame->PaneText(0), prompt);
}

// A package's folder below the code folder that is a file: no file of the
// package could be written, so the folder sheet comes first, as it does for
// a code folder that cannot be written.
TEST_F(GenerationResultEndToEndTest, PackageFolderThatCannotTakeFilesBringsTheFolderSheetFirst)
{
    StartWithStore(code.path());
    const QString item = GeneratedFile(QStringLiteral("Item.java"));
    ASSERT_FALSE(item.isEmpty());
    const QString packageFolder = QFileInfo(item).absolutePath();
    ASSERT_NE(QFileInfo(packageFolder).canonicalFilePath(), QFileInfo(code.path()).canonicalFilePath());
    ASSERT_TRUE(QDir(packageFolder).removeRecursively());
    QFile blocker(packageFolder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    ASSERT_TRUE(Generate());
    EXPECT_EQ(env.services.log.filter(QStringLiteral("dialog:")),
              QStringList{QStringLiteral("dialog:CGenerateCodeSettingsPropertySheet")})
        << env.services.log.join(u' ').toStdString();
}

// A file that cannot be replaced, deep in a folder whose name is long and not
// plain ASCII: the Result List's reason is cut at the column's edge, and its
// tip holds it whole.
TEST_F(GenerationResultEndToEndTest, ResultListReasonIsReadableWhole)
{
    StartWithStore(QDir(code.path()).filePath(QStringLiteral("K\u00e4se Gr\u00fc\u00dfe \u4e2d\u6587 \U0001F9C0/generated")));
    const QString item = GeneratedFile(QStringLiteral("Item.java"));
    ASSERT_FALSE(item.isEmpty());
    ASSERT_TRUE(QFile::remove(item));
    ASSERT_TRUE(QDir().mkpath(item + QStringLiteral("/kept")));

    QString reason;
    QString tip;
    ASSERT_TRUE(Generate([&](QTableWidget& table, QDialog&) {
        for (int row = 0; row < table.rowCount(); ++row)
            if (!table.item(row, 1)->text().isEmpty()) {
                reason = table.item(row, 1)->text();
                tip = table.item(row, 1)->toolTip();
            }
    }));
    EXPECT_TRUE(reason.contains(QStringLiteral("K\u00e4se"))) << reason.toStdString();
    EXPECT_EQ(tip, reason);
}

// Without an editor named anywhere and without the desktop's opener, Edit...
// says that no program opens the file and where to choose one, instead of
// blaming an editor the user never set.
TEST_F(GenerationResultEndToEndTest, EditWithoutAnyOpenerSaysHowToChooseOne)
{
    const QByteArray path = qgetenv("PATH");
    const QByteArray visual = qgetenv("VISUAL");
    const QByteArray editor = qgetenv("EDITOR");
    QTemporaryDir empty;
    qputenv("PATH", empty.path().toUtf8());
    qunsetenv("VISUAL");
    qunsetenv("EDITOR");
    StartWithStore(code.path());
    app->m_pConfig->m_strDefaultEditor.clear();

    QString chosen;
    const bool ran = Generate([&](QTableWidget& table, QDialog& dialog) {
        ASSERT_GT(table.rowCount(), 0);
        chosen = table.item(0, 0)->text();
        QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::NoModifier,
                          table.visualItemRect(table.item(0, 0)).center());
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("EditButton")), Qt::LeftButton);
    });
    qputenv("PATH", path);
    if (!visual.isNull())
        qputenv("VISUAL", visual);
    if (!editor.isNull())
        qputenv("EDITOR", editor);
    ASSERT_TRUE(ran);
    EXPECT_EQ(env.services.Count(QStringLiteral("message:125")), 0);
    EXPECT_TRUE(env.services.log.filter(QStringLiteral("start:")).isEmpty());
    const QStringList texts = env.services.log.filter(QStringLiteral("text:"));
    ASSERT_EQ(texts.size(), 1) << env.services.log.join(u' ').toStdString();
    EXPECT_TRUE(texts.front().contains(QStringLiteral("No program could be found"))) << texts.front().toStdString();
    EXPECT_TRUE(texts.front().contains(chosen)) << texts.front().toStdString();
    EXPECT_TRUE(texts.front().contains(QStringLiteral("Change editor..."))) << texts.front().toStdString();
}

// A class drawn in C++ with the destructor and the assignment operator its
// sheet's "Add ..." menu makes, switched to Java with Code > Change Current
// Object Language...: the Java code leaves both out and compiles, the Result
// List says which and why, and back in C++ both are generated again.
TEST_F(GenerationResultEndToEndTest, MembersOfAnotherLanguageAreNamedInTheResultListAndKept)
{
    ZyClass* item = StartLibrarySystem(QStringLiteral("java.fgc"), "Book Item", "pages");
    ZyAttribute* pages = item->m_vecAttributes.front();
    using MemberGeneration::Kind;
    item->AddMethod(MemberGeneration::MakeSpecialMember(Kind::Destructor, "Book Item"));
    item->AddMethod(MemberGeneration::MakeSpecialMember(Kind::Assignment, "Book Item",
                                                        MemberGeneration::Style::Cpp, {pages}));

    ChangeLanguage(otherKey);
    std::map<QString, QStringList> reasons = ResultRows();
    const QString javaFile = QStringLiteral("Book_Item.java");
    ASSERT_TRUE(reasons.count(javaFile)) << reasons.size();
    const QString language = QStringLiteral("Java");
    QStringList expected{StringTable::Text(StringTable::kLeftOutDestructor).arg("Book Item", "~Book Item()", language),
                         StringTable::Text(StringTable::kLeftOutOperator)
                             .arg("Book Item", "operator=(const Book_Item& copyObj)", language)};
    expected.sort();
    reasons[javaFile].sort();
    EXPECT_EQ(reasons[javaFile], expected) << reasons[javaFile].join(u'|').toStdString();
    QStringList sources;
    for (QDirIterator it(folder, {QStringLiteral("*.java")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        sources << it.next();
    QProcess javac;
    javac.setProcessEnvironment(codetools::Utf8Environment());
    javac.setProcessChannelMode(QProcess::MergedChannels);
    javac.start(QStringLiteral("javac"),
                QStringList{QStringLiteral("-encoding"), QStringLiteral("UTF-8"), QStringLiteral("-d"),
                            code.filePath(QStringLiteral("classes"))} + sources);
    ASSERT_TRUE(javac.waitForFinished(120000));
    EXPECT_EQ(javac.exitCode(), 0) << javac.readAll().toStdString();
    EXPECT_EQ(item->m_vecMethods.size(), 2u);

    ChangeLanguage(cppKey);
    reasons = ResultRows();
    for (const auto& [file, rows] : reasons)
        EXPECT_EQ(rows, QStringList{QString()}) << file.toStdString() << ": " << rows.join(u'|').toStdString();
    QFile header(QDir(folder).filePath(QStringLiteral("Library_System/lending_desk/Book_Item.h")));
    ASSERT_TRUE(header.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(header.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("~Book_Item()"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Book_Item& operator=(const Book_Item& copyObj)"))) << text.toStdString();
}

// A class drawn in C++ with the accessors Add accessors and Add setters wrote,
// switched to PHP with Code > Change Current Object Language...: the
// accessors now reach the field as PHP does, the generated file passes
// `php -l`, and back in C++ the bodies are the C++ ones again.
TEST_F(GenerationResultEndToEndTest, AccessorsFollowTheModelIntoItsNewLanguage)
{
    ZyClass* item = StartLibrarySystem(QStringLiteral("PHP5.fgc"), "Media Item", "price");
    for (const auto kind : {MemberGeneration::Kind::Getter, MemberGeneration::Kind::Setter})
        item->AddMethod(MemberGeneration::MakeAccessor(kind, *item->m_vecAttributes.front(),
                                                       MemberGeneration::Style::Cpp, item->GetCodeName()));

    ChangeLanguage(otherKey);
    EXPECT_TRUE(Generate());
    QStringList sources;
    for (QDirIterator it(folder, {QStringLiteral("*.php")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        sources << it.next();
    ASSERT_EQ(sources.size(), 1) << sources.join(u' ').toStdString();
    QProcess lint;
    lint.setProcessEnvironment(codetools::Utf8Environment());
    lint.setProcessChannelMode(QProcess::MergedChannels);
    lint.start(QStringLiteral("php"), {QStringLiteral("-l"), sources.front()});
    ASSERT_TRUE(lint.waitForFinished(120000));
    EXPECT_EQ(lint.exitCode(), 0) << lint.readAll().toStdString();
    QFile source(sources.front());
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(source.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("return $this->price;"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("$this->price = $newValue;"))) << text.toStdString();

    ChangeLanguage(cppKey);
    ASSERT_EQ(item->m_vecMethods.size(), 2u);
    EXPECT_EQ(item->m_vecMethods[0]->GetContent(), "return price;\n");
    EXPECT_EQ(item->m_vecMethods[1]->GetContent(), "price=newValue;\n");
}

// A class made an enumeration on its sheet in the real main window: the
// stereotype "enum" typed in, and on the Enum page the attribute it had,
// then Red, and "Dark Green" with the value 4. Generate Code writes a C++
// enum that g++ takes, and the Result List names the operation the class
// kept from before, which an enumeration does not write.
TEST_F(GenerationResultEndToEndTest, AnEnumMadeOnTheClassSheetCompilesAndItsLeftOutOperationIsNamed)
{
    ZyClass* signal = StartLibrarySystem(QStringLiteral("java.fgc"), "Signal 信号", "spare");
    signal->AddMethod(new ZyMethod("next", "int"));
    CMainFrame* frame = app->MainFrame();
    frame->Switchboard().ShowProperties(signal, PropertiesRequest(PropertySheetKind::Element));
    auto* sheet = dynamic_cast<CPropertiesSettingPropertySheet*>(frame->Switchboard().FindPropertySheet(signal));
    ASSERT_TRUE(sheet);
    QLineEdit* stereotype = sheet->findChild<QComboBox*>(QStringLiteral("StereotypeCombo"))->lineEdit();
    stereotype->setText(QStringLiteral("enum"));
    QTest::keyClick(stereotype, Qt::Key_Return);
    auto* page = sheet->findChild<CAttributeGridPage*>();
    ASSERT_TRUE(page);
    sheet->Tabs()->setCurrentWidget(page);
    ASSERT_EQ(sheet->Tabs()->tabText(sheet->Tabs()->currentIndex()), QStringLiteral("Enum"));
    CZyComboGridCtrl* grid = page->Grid();
    for (const auto& [name, value] : {std::pair{"Red", ""}, std::pair{"Dark Green", "4"}}) {
        const int row = grid->GetRowCount() - 1;
        const QPoint at = grid->visualItemRect(grid->item(row, 1)).center();
        QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, at);
        grid->SetItemText(row, 1, QString::fromUtf8(name));
        grid->SetItemText(row, 5, QString::fromUtf8(value));
    }
    sheet->findChild<QPushButton*>(QStringLiteral("OK"))->click();
    QApplication::processEvents();
    ASSERT_EQ(signal->GetStereoType(), "enum");
    ASSERT_EQ(signal->m_vecAttributes.size(), 3u);
    EXPECT_EQ(signal->m_vecAttributes[2]->GetType(), "");

    QString reason;
    EXPECT_TRUE(Generate([&](QTableWidget& table, QDialog&) {
        for (int row = 0; row < table.rowCount(); ++row)
            if (table.item(row, 0)->text().endsWith(QStringLiteral("/Signal_信号.h")))
                reason = table.item(row, 1)->text();
    }));
    EXPECT_EQ(reason, StringTable::Text(StringTable::kKindNoteOperations).arg("Signal 信号", "C++", "enum"));
    const QString header = QDir(folder).filePath(QStringLiteral("Library_System/lending_desk/Signal_信号.h"));
    QFile file(header);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("enum Signal_信号\n{\n\tspare,\n\tRed,\n\tDark_Green = 4,\n};\n")))
        << text.toStdString();
    QProcess compiler;
    compiler.setProcessEnvironment(codetools::Utf8Environment());
    compiler.setProcessChannelMode(QProcess::MergedChannels);
    compiler.start(QStringLiteral("g++"), {QStringLiteral("-std=c++17"), QStringLiteral("-fsyntax-only"),
                                           QStringLiteral("-Wall"), QStringLiteral("-Wextra"), QStringLiteral("-Werror"),
                                           QStringLiteral("-x"), QStringLiteral("c++"), header});
    ASSERT_TRUE(compiler.waitForFinished(120000));
    EXPECT_EQ(compiler.exitCode(), 0) << compiler.readAll().toStdString();
}

// Java's class sheet made the copy constructor of "Sleeper Car", taking a
// "Sleeper_Car" by value, with a Java body. Generated in C++ again it is left
// out and named with its parameter in a row of its own, while the Java
// default constructor stays; the C++ files compile without a warning; and a
// wider Result List widens its file column.
TEST_F(GenerationResultEndToEndTest, AJavaCopyConstructorIsLeftOutOfCppAndNamedWithItsParameters)
{
    ZyClass* car = StartLibrarySystem(QStringLiteral("java.fgc"), "Sleeper Car", "berths");
    ZyAttribute* berths = car->m_vecAttributes.front();
    ChangeLanguage(otherKey);
    using MemberGeneration::Kind;
    using MemberGeneration::Style;
    car->AddMethod(MemberGeneration::MakeSpecialMember(Kind::DefaultConstructor, "Sleeper Car", Style::Java));
    car->AddMethod(MemberGeneration::MakeSpecialMember(Kind::CopyConstructor, "Sleeper Car", Style::Java, {berths}));
    ASSERT_EQ(car->m_vecMethods.size(), 2u);
    ASSERT_EQ(car->m_vecMethods[1]->m_vecParas.front()->GetType(), "Sleeper_Car");

    ChangeLanguage(cppKey);
    std::map<QString, QStringList> reasons;
    int fileColumn = 0;
    int listWidth = 0;
    ASSERT_TRUE(Generate([&](QTableWidget& table, QDialog& dialog) {
        for (int row = 0; row < table.rowCount(); ++row)
            reasons[QFileInfo(table.item(row, 0)->text()).fileName()].append(table.item(row, 1)->text());
        dialog.show();
        dialog.resize(1600, 500);
        QApplication::processEvents();
        fileColumn = table.columnWidth(0);
        listWidth = table.viewport()->width();
    }));
    EXPECT_EQ(reasons[QStringLiteral("Sleeper_Car.h")],
              QStringList{StringTable::Text(StringTable::kLeftOutCopyByValue)
                              .arg("Sleeper Car", "Sleeper Car(Sleeper_Car copyObj)", QStringLiteral("C++"))})
        << reasons[QStringLiteral("Sleeper_Car.h")].join(u'|').toStdString();
    EXPECT_GT(listWidth, 1400);
    EXPECT_GT(fileColumn, listWidth / 2);

    const QString base = QDir(folder).filePath(QStringLiteral("Library_System/lending_desk/Sleeper_Car"));
    QFile header(base + QStringLiteral(".h"));
    ASSERT_TRUE(header.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(header.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("\tSleeper_Car();\n"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("copyObj"))) << text.toStdString();
    QString output;
    EXPECT_EQ(Run(QStringLiteral("g++"),
                  {QStringLiteral("-std=c++17"), QStringLiteral("-Wall"), QStringLiteral("-Wextra"),
                   QStringLiteral("-Werror"), QStringLiteral("-fsyntax-only"), QStringLiteral("-I"), folder,
                   base + QStringLiteral(".cpp")},
                  output),
              0)
        << output.toStdString();
}

// The Result List names a language one way whichever template wrote its
// code: the state machine template, whose language is "CPP", says "C++" as
// the C++ template does, in a left-out constructor's row and in the notes
// of two enumerations that both have Red (the later one's is renamed).
TEST_F(GenerationResultEndToEndTest, BothCppTemplatesNameTheirLanguageAlike)
{
    ZyClass* car = StartLibrarySystem(QStringLiteral("StateMachineForC++.fgc"), "Sleeper Car", "berths");
    using MemberGeneration::Kind;
    using MemberGeneration::Style;
    car->AddMethod(MemberGeneration::MakeSpecialMember(Kind::CopyConstructor, "Sleeper Car", Style::Java,
                                                       {car->m_vecAttributes.front()}));
    ZyClass* signal = car->GetParentPkg()->CreateClass("Signal 信号");
    signal->SetAttr(VisibilityPublic);
    signal->SetStereoType("enum");
    signal->AddAttribute(new ZyAttribute("Red"));
    signal->AddMethod(new ZyMethod("next", "int"));
    ZyClass* wire = car->GetParentPkg()->CreateClass("Wire");
    wire->SetAttr(VisibilityPublic);
    wire->SetStereoType("enum");
    wire->AddAttribute(new ZyAttribute("Red"));
    const QString cpp = QStringLiteral("C++");
    for (const std::string& key : {otherKey, cppKey}) {
        SCOPED_TRACE(key);
        ChangeLanguage(key);
        std::map<QString, QStringList> reasons = ResultRows();
        EXPECT_EQ(reasons[QStringLiteral("Sleeper_Car.h")],
                  QStringList{StringTable::Text(StringTable::kLeftOutCopyByValue)
                                  .arg("Sleeper Car", "Sleeper Car(Sleeper_Car copyObj)", cpp)})
            << reasons[QStringLiteral("Sleeper_Car.h")].join(u'|').toStdString();
        EXPECT_EQ(reasons[QStringLiteral("Signal_信号.h")],
                  QStringList{StringTable::Text(StringTable::kKindNoteOperations).arg("Signal 信号", cpp, "enum")})
            << reasons[QStringLiteral("Signal_信号.h")].join(u'|').toStdString();
        EXPECT_EQ(reasons[QStringLiteral("Wire.h")],
                  QStringList{StringTable::Text(StringTable::kKindNoteRenamedEnumerator).arg("Wire", cpp, "enum")})
            << reasons[QStringLiteral("Wire.h")].join(u'|').toStdString();
    }
}

// A typedef, a macro and an enumeration as the class sheet stores them (the
// aliased type as the typedef's body, enumerators without a type), in a
// model switched from C++ to Ruby and back: Ruby cannot write a typedef or a
// macro, so the Result List names them as left out, on rows without a file,
// and says that the enumerator "value" became the constant Value; C++
// writes the typedef, its header compiles without a warning, and no row
// says that it lacks a type.
TEST_F(GenerationResultEndToEndTest, KindsRubyCannotWriteAreNamedAndCppWritesTheTypedef)
{
    ZyClass* item = StartLibrarySystem(QStringLiteral("Ruby.fgc"), "Item", "pages");
    ZyPackage* desk = item->GetParentPkg();
    const auto make = [desk](const char* name, const char* kind) {
        ZyClass* cls = desk->CreateClass(name);
        cls->SetAttr(VisibilityPublic);
        cls->SetStereoType(kind);
        return cls;
    };
    auto* meters = new ZyMethod(3);
    meters->SetName("Meters");
    meters->SetContent("double\r\n");
    make("Aliases", "typedef")->AddMethod(meters);
    auto* twice = new ZyMethod(2);
    twice->SetName("TWICE");
    twice->SetContent("((a) * 2)");
    twice->InsertPara(1, new ZyPara("a"));
    make("Max Of", "macro")->AddMethod(twice);
    auto* value = new ZyAttribute(1);
    value->SetName("value");
    make("Light", "enum")->AddAttribute(value);

    ChangeLanguage(otherKey);
    std::map<QString, QStringList> reasons = ResultRows();
    const QString ruby = QStringLiteral("Ruby");
    QStringList leftOut{StringTable::Text(StringTable::kKindNoteNoTypeAliases).arg("Aliases", ruby, "typedef"),
                        StringTable::Text(StringTable::kKindNoteNoMacros).arg("Max Of", ruby, "macro")};
    leftOut.sort();
    reasons[QString()].sort();
    EXPECT_EQ(reasons[QString()], leftOut) << reasons[QString()].join(u'|').toStdString();
    EXPECT_EQ(reasons[QStringLiteral("Light.rb")],
              QStringList{StringTable::Text(StringTable::kKindNoteRenamedConstant).arg("Light", ruby, "enum")});
    EXPECT_EQ(reasons.count(QStringLiteral("Aliases.rb")) + reasons.count(QStringLiteral("Max_Of.rb")), 0u);

    ChangeLanguage(cppKey);
    reasons = ResultRows();
    EXPECT_EQ(reasons[QStringLiteral("Aliases.h")], QStringList{QString()})
        << reasons[QStringLiteral("Aliases.h")].join(u'|').toStdString();
    const QString header = QDir(folder).filePath(QStringLiteral("Library_System/lending_desk/Aliases.h"));
    QFile file(header);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains(QStringLiteral("\ntypedef double Meters;\n")));
    QString output;
    EXPECT_EQ(Run(QStringLiteral("g++"),
                  {QStringLiteral("-std=c++17"), QStringLiteral("-Wall"), QStringLiteral("-Wextra"),
                   QStringLiteral("-Werror"), QStringLiteral("-fsyntax-only"), QStringLiteral("-x"),
                   QStringLiteral("c++"), header},
                  output),
              0)
        << output.toStdString();
}
