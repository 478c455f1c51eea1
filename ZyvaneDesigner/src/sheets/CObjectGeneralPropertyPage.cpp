/*
 * Edits an object's element fields, classifier and flags. The classifier has its own path:
 * m_pCommitted is the one the object holds, m_pPending the one the user picked from the list or
 * with Browse. OnKillActive compares the two, asks about a difference and either writes the
 * pending one or drops it, while OnPageSave stores the remaining fields and does not touch the
 * classifier. The list is refilled when it gets the focus, with m_bFillingList set so that its own
 * signals are not taken for a choice.
 */
#include "CObjectGeneralPropertyPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "CZySelectClassfierDlg.h"
#include "ElementTypeCode.h"
#include "GeneralPageSupport.h"
#include "IUiServices.h"
#include "PropertySheetContext.h"
#include "StringTable.h"
#include "ZyObject.h"
#include "ZyPackage.h"
#include "ZyStaticObject.h"

namespace {

// The flag of a static object in its flag word.
constexpr int kObjectStaticFlag = 4;

// The pointer travels as void*, which QVariant can hold without a registered type.
// OnClassifierChosen must cast it back to the same ZyStaticObject*.
QVariant ObjectPageClassifierData(ZyStaticObject* classifier)
{
    return QVariant::fromValue(static_cast<void*>(classifier));
}

} // namespace

CObjectGeneralPropertyPage::CObjectGeneralPropertyPage(ZyObject* object, PropertySheetContext& context,
                                                       QWidget* parent)
    : CPropertyPageBase(tr("General"), context, parent), m_pObject(object)
{
    setObjectName(QStringLiteral("ObjectGeneralPage"));
    auto* form = new QFormLayout(this);

    m_rows = GeneralPageRows::AddElementRows(*form, this);

    m_pClassifierCombo = new QComboBox(this);
    m_pClassifierCombo->setObjectName(QStringLiteral("ClassifierCombo"));
    m_pBrowse = new QPushButton(tr("Browse..."), this);
    m_pBrowse->setObjectName(QStringLiteral("Browse"));
    auto* classifierRow = new QHBoxLayout;
    classifierRow->addWidget(m_pClassifierCombo, 1);
    classifierRow->addWidget(m_pBrowse);
    form->addRow(tr("Classifier:"), classifierRow);

    m_pMultiple = new QCheckBox(tr("Multiple"), this);
    m_pMultiple->setObjectName(QStringLiteral("Multiple"));
    m_pStatic = new QCheckBox(tr("Static"), this);
    m_pStatic->setObjectName(QStringLiteral("Static"));
    auto* flagsRow = new QHBoxLayout;
    flagsRow->addWidget(m_pMultiple);
    flagsRow->addWidget(m_pStatic);
    flagsRow->addStretch(1);
    form->addRow(QString(), flagsRow);

    m_guid = GeneralPageRows::AddGuid(*form, this);
    m_pCommentEdit = GeneralPageRows::AddComment(*form, this);
}

void CObjectGeneralPropertyPage::OnInitPage()
{
    if (!m_pObject)
        return;
    std::string objectName;
    m_pObject->GetObjectName(objectName);
    GeneralPageRows::LoadElementRows(*m_pObject, QString::fromStdString(objectName), m_rows, m_guid, m_pCommentEdit);
    m_pMultiple->setChecked(m_pObject->GetMultiple() != 0);
    m_pStatic->setChecked((m_pObject->GetAttr() & kObjectStaticFlag) != 0);

    // Both start out equal, so leaving the page without picking another classifier asks no
    // question.
    m_pCommitted = m_pPending = m_pObject->GetClassifier();
    RebuildClassifierList();

    // The signals are connected once the widgets are filled, so that loading does not count as an
    // edit.
    WatchElementRows(*this, *m_pObject, m_rows, m_guid, m_pCommentEdit);
    auto markModified = [this] { SetModified(true); };
    connect(m_pMultiple, &QCheckBox::clicked, this, markModified);
    connect(m_pStatic, &QCheckBox::clicked, this, markModified);
    connect(m_pClassifierCombo, &QComboBox::currentIndexChanged, this,
            &CObjectGeneralPropertyPage::OnClassifierChosen);
    m_pClassifierCombo->installEventFilter(this);
    connect(m_pBrowse, &QPushButton::clicked, this, &CObjectGeneralPropertyPage::OnBrowse);
}

bool CObjectGeneralPropertyPage::eventFilter(QObject* watched, QEvent* event)
{
    // The focus that comes back from the closing list is no new visit:
    // rebuilding then would drop the entry the user just clicked.
    if (watched == m_pClassifierCombo && event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        RebuildClassifierList();
    return CPropertyPageBase::eventFilter(watched, event);
}

void CObjectGeneralPropertyPage::RebuildClassifierList()
{
    // clear(), addItem() and setCurrentIndex() can all emit currentIndexChanged, which
    // OnClassifierChosen ignores while this flag is set.
    m_bFillingList = true;
    m_pClassifierCombo->clear();
    ZyPackage* package = m_pObject ? m_pObject->GetParentPkg() : nullptr;
    if (package) {
        // The pending classifier goes in by itself because it may come from another package, where
        // the traversal below would not find it.
        if (m_pPending)
            m_pClassifierCombo->addItem(QString::fromStdString(m_pPending->GetName()),
                                        ObjectPageClassifierData(m_pPending));
        std::vector<ZyStaticObject*> classes;
        std::vector<ZyStaticObject*> interfaces;
        // The callback captures nothing and gets its target lists through the void* argument; the
        // pair lives on this stack frame, so it serves only during the traversal.
        auto both = std::make_pair(&classes, &interfaces);
        package->TraverseAllClassAndInterface(
            [](ZyStaticObject* element, void* data) {
                auto* lists = static_cast<decltype(both)*>(data);
                (element->GetType() == TypeInterface ? lists->second : lists->first)->push_back(element);
            },
            &both);
        for (const auto* list : {&interfaces, &classes})
            for (ZyStaticObject* classifier : *list)
                if (classifier != m_pPending)
                    m_pClassifierCombo->addItem(QString::fromStdString(classifier->GetName()),
                                                ObjectPageClassifierData(classifier));
    }
    // Index 0 is the pending classifier. Without one, -1 is set explicitly, because Qt selects the
    // first item added to an empty combo box and would show a classifier the object does not have.
    m_pClassifierCombo->setCurrentIndex(m_pPending && package ? 0 : -1);
    m_bFillingList = false;
}

// Reduces the list to one entry, or to none for null. The next focus on the list brings the full
// choice back through RebuildClassifierList.
void CObjectGeneralPropertyPage::ShowOnlyClassifier(ZyStaticObject* classifier)
{
    m_bFillingList = true;
    m_pClassifierCombo->clear();
    if (classifier)
        m_pClassifierCombo->addItem(QString::fromStdString(classifier->GetName()),
                                    ObjectPageClassifierData(classifier));
    m_pClassifierCombo->setCurrentIndex(classifier ? 0 : -1);
    m_bFillingList = false;
}

// Records the choice in m_pPending only; the object is not changed until OnKillActive has asked.
void CObjectGeneralPropertyPage::OnClassifierChosen(int index)
{
    if (m_bFillingList)
        return;
    if (index < 0) {
        SetModified(true);
        return;
    }
    auto* chosen = static_cast<ZyStaticObject*>(m_pClassifierCombo->itemData(index).value<void*>());
    // Picking the entry that is already pending is no change and must not mark the page as
    // modified.
    if (chosen == m_pPending)
        return;
    if (chosen)
        m_pPending = chosen;
    SetModified(true);
}

void CObjectGeneralPropertyPage::OnBrowse()
{
    if (!m_pObject)
        return;
    ZyPackage* package = m_pObject->GetParentPkg();
    CZySelectClassfierDlg dialog;
    // The picker covers the whole model, reached through the top package, while the list offers
    // only the object's own package.
    dialog.SetModel(package ? package->GetTopPackage()->GetModel() : nullptr);
    dialog.SetSelectedClassfier(m_pPending);
    if (Context().services->RunDialog(dialog) != QDialog::Accepted)
        return;
    ZyStaticObject* chosen = dialog.GetSelectedClassfier();
    if (!chosen)
        return;
    m_pPending = chosen;
    // The picked classifier may be missing from the list, so the list is cut down to it instead of
    // being searched.
    if (m_pPending != m_pCommitted)
        ShowOnlyClassifier(m_pPending);
}

// The name check has to come last, because its key contains the committed classifier, which the
// question before it may have changed. A refused identifier returns before the question is asked.
bool CObjectGeneralPropertyPage::OnKillActive()
{
    if (!m_pObject)
        return true;
    IUiServices& services = *Context().services;
    if (!CheckGuidText(services, m_pObject, m_guid.guid->text()))
        return false;

    if (m_pPending != m_pCommitted) {
        if (services.AskOkCancel(StringTable::kConfirmClassifierChange) == IUiServices::Answer::Ok) {
            m_pObject->SetClassifier(m_pPending);
            // Read back from the object, so that the page goes on with what the object really
            // holds after the call.
            m_pCommitted = m_pPending = m_pObject->GetClassifier();
            // Written at once, so the diagrams show it now, whatever the
            // sheet's buttons do next.
            if (Sheet())
                Sheet()->ElementWrittenAtOnce();
        } else {
            // A refused change is dropped, not kept for the next save.
            m_pPending = m_pCommitted;
        }
        // After a refusal this also takes the declined classifier off the display.
        ShowOnlyClassifier(m_pCommitted);
    }

    // An object with a classifier may be anonymous; names are unique per
    // package by the full name "name:Classifier".
    const std::string name = m_rows.name->text().toStdString();
    return CheckNames(services, name, m_pCommitted != nullptr, [&] {
        ZyPackage* package = m_pObject->GetParentPkg();
        if (!package)
            return false;
        // Name "order1" with classifier "Order" is looked up as "order1:Order", an anonymous
        // object as ":Order", and an object without a classifier as plain "order1".
        const std::string key = m_pCommitted ? name + ':' + m_pCommitted->GetName() : name;
        ZyObjectRoot* found = package->SearchTheObject(key, TypeObject);
        // Finding the object itself is no clash, as its own unchanged name is still in the
        // package.
        return found && found != m_pObject;
    });
}

void CObjectGeneralPropertyPage::OnPageSave()
{
    if (!m_pObject)
        return;
    GeneralPageRows::SaveGuid(Context().services, m_guid, *m_pObject);
    // An unnamed object read as "NoName" keeps that stored form while the
    // name box is left empty.
    std::string shownName;
    m_pObject->GetObjectName(shownName);
    const std::string name = m_rows.name->text().toStdString();
    if (name != shownName)
        m_pObject->SetName(name);
    m_pObject->SetCodeName(m_rows.code.code->text().toStdString());
    m_pObject->SetStereoType(m_rows.stereotype->currentText().toStdString());
    m_pObject->SetComment(m_pCommentEdit->toPlainText().toStdString());
    // Called only when the box differs from the stored state, so a nonzero count other than 1
    // survives a save with the box still checked.
    if (m_pMultiple->isChecked() != (m_pObject->GetMultiple() != 0))
        m_pObject->SetMultiple(m_pMultiple->isChecked() ? 1 : 0);
    const int flags = m_pObject->GetAttr();
    // Only the static bit changes: flags 1 become 5 when the box is checked, and 5 goes back to 1
    // when it is cleared.
    m_pObject->SetAttr(m_pStatic->isChecked() ? flags | kObjectStaticFlag : flags & ~kObjectStaticFlag);
}
