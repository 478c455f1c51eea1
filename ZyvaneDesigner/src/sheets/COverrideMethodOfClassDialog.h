#pragma once

#include <vector>

#include <QDialog>

class QTreeWidget;
class ZyClassifier;
class ZyMethod;

// "All Methods available for override": the virtual operations a class
// inherits from its bases and realised interfaces that it does not have yet,
// each with a check box. OK hands copies of the ticked ones to the caller.
class COverrideMethodOfClassDialog : public QDialog
{
    Q_OBJECT

public:
    explicit COverrideMethodOfClassDialog(QWidget* parent = nullptr);
    ~COverrideMethodOfClassDialog() override;

    // Both before the dialog runs. The existing operations are the caller's
    // (its working list for the class), not the class's stored ones.
    void SetClass(const ZyClassifier* classifier);
    void SetExistingMethods(const std::vector<ZyMethod*>* methods);

    // Lists the candidates; the dialog calls it when it is first shown, a
    // caller working the dialog without showing it may call it itself.
    void FillCandidates();
    QTreeWidget* List() const { return m_pList; }

    // After OK: copies of the ticked candidates in list order; the caller
    // owns them.
    std::vector<ZyMethod*> m_vecSelectedMethods;

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ReleaseCandidates();

    const ZyClassifier* m_pClass = nullptr;
    const std::vector<ZyMethod*>* m_pExistingMethods = nullptr;
    std::vector<ZyMethod*> m_vecCandidates;
    bool m_bFilled = false;
    QTreeWidget* m_pList = nullptr;
};
