#pragma once

#include "CPropertyPageBase.h"
#include "GeneralPageSupport.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class ZyObject;
class ZyStaticObject;

// The "General" page of an object, an instance of a class or interface: the
// element fields, the classifier (from the object's package, or any of the
// model with "Browse..."), and the "Multiple" and "Static" flags. An object
// with a classifier may be anonymous; names are unique per package by the
// full name "name:Classifier".
//
// A changed classifier is confirmed on leaving the page and then written at
// once (the sheet's Cancel does not take it back); declining the question
// puts the committed classifier back, so nothing writes the refused one.
class CObjectGeneralPropertyPage : public CPropertyPageBase
{
    Q_OBJECT

public:
    CObjectGeneralPropertyPage(ZyObject* object, PropertySheetContext& context, QWidget* parent = nullptr);

    void OnInitPage() override;
    bool OnKillActive() override;
    void OnPageSave() override;

    // Refills the classifier list: the pending classifier first, then the
    // interfaces and the classes of the object's own package. The list does
    // this whenever it gets the focus.
    void RebuildClassifierList();
    // "Browse...": the classifier picker over the object's model.
    void OnBrowse();

    ZyStaticObject* PendingClassifier() const { return m_pPending; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowOnlyClassifier(ZyStaticObject* classifier);
    void OnClassifierChosen(int index);

    ZyObject* m_pObject;
    ZyStaticObject* m_pCommitted = nullptr;
    ZyStaticObject* m_pPending = nullptr;
    bool m_bFillingList = false;

    GeneralPageRows::ElementRows m_rows{};
    GeneralPageRows::GuidRow m_guid{};
    QPlainTextEdit* m_pCommentEdit = nullptr;
    QComboBox* m_pClassifierCombo = nullptr;
    QPushButton* m_pBrowse = nullptr;
    QCheckBox* m_pMultiple = nullptr;
    QCheckBox* m_pStatic = nullptr;
};
