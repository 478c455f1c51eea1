#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QString>

#include "CPropertyPageBase.h"
#include "SyntaxLanguage.h"
#include "ZyPara.h"

class CSynEditCtrl;
class QLabel;
class ZyMethod;

// The body of one operation in the code editor, framed by the lines that
// show where it sits in generated code: a signature line, an opening line
// and a closing line, built from the operation, its parameters as the
// sheet's parameter page holds them, the code language and the kind of the
// operation (0 method, 1 function, 2 macro, 3 typedef). Only the body is
// stored; the frame lines never reach the model.
class CMethodImplementPropertyPage : public CPropertyPageBase
{
    Q_OBJECT

public:
    CMethodImplementPropertyPage(ZyMethod* method, PropertySheetContext& context, QWidget* parent = nullptr);

    // The editor's language, as a syntax language index; set before the
    // page is loaded.
    void SetLanguageIndex(int language) { m_iLanguage = language; }
    int LanguageIndex() const { return m_iLanguage; }
    // The parameters as the sheet holds them (the parameter page's rows);
    // without a source the signature shows none.
    using ParametersSource = std::function<std::vector<ZyPara>()>;
    void SetParametersSource(ParametersSource source) { m_parameters = std::move(source); }
    // The name and return type the operation's row shows, typed edits
    // included; the operation's own until set.
    void ShowAsTyped(const std::string& name, const std::string& returnType);

    void OnInitPage() override;
    void OnPageSave() override;
    // Writes the body as OK does; the page stays marked as changed.
    void OnPageApply() override;

    // The page became the sheet's current page: the parameters may have
    // changed on the other page since.
    void OnSetActive();
    void OnSetMethodKind(int kind);
    int MethodKind() const { return m_iMethodKind; }
    void BuildSignature();

    QString SignatureText() const;
    QString OpeningText() const;
    QString ClosingText() const;
    CSynEditCtrl* Editor() const { return m_pEditor; }

private:
    QString MacroSignature() const;
    std::vector<ZyPara> ShownParas() const;
    QString ShownName() const;
    QString ShownReturnType() const;

    ZyMethod* m_pMethod;
    ParametersSource m_parameters;
    bool m_bTyped = false;
    QString m_strTypedName;
    QString m_strTypedReturnType;
    QString m_strSignature;
    int m_iLanguage = kSyntaxCpp;
    int m_iMethodKind = 0;
    bool m_bLoaded = false;

    QLabel* m_pSignature = nullptr;
    QLabel* m_pOpening = nullptr;
    CSynEditCtrl* m_pEditor = nullptr;
    QLabel* m_pClosing = nullptr;
};
