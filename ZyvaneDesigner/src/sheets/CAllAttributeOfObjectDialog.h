#pragma once

#include <vector>

#include <QDialog>

class IUiServices;
class QTreeWidget;
class ZyAttribute;
class ZyObject;

// "All attributes available for selection": the attributes of an object's
// class and of its base classes that the object has no value for yet, each
// with a check box. OK hands copies of the ticked ones to the caller.
class CAllAttributeOfObjectDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CAllAttributeOfObjectDialog(QWidget* parent = nullptr);
    // Releases the candidates; the chosen copies belong to the caller.
    ~CAllAttributeOfObjectDialog() override;

    // Both before the dialog opens.
    void SetObject(ZyObject* object) { m_pObject = object; }
    void SetExistingAttributes(const std::vector<ZyAttribute*>* existing) { m_pExisting = existing; }

    // Fills the list from the object; runs once.
    void OnInitDialog();
    // Opens the dialog through the services; QDialog::Accepted or Rejected.
    int DoModal(IUiServices& services);

    void accept() override;

    QTreeWidget* List() const { return m_pList; }
    const std::vector<ZyAttribute*>& Candidates() const { return m_listCandidates; }

    // Copies of the ticked candidates after OK, in list order; the caller
    // owns them.
    std::vector<ZyAttribute*> m_listChosen;

private:
    ZyObject* m_pObject = nullptr;
    const std::vector<ZyAttribute*>* m_pExisting = nullptr;
    std::vector<ZyAttribute*> m_listCandidates;
    bool m_bInitialised = false;
    QTreeWidget* m_pList = nullptr;
};
