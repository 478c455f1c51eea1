#pragma once

#include <QWidget>

// The "General" page of the "Edit current Language" sheet: a form whose
// fields are tied to no stored data, so nothing typed here is kept.
class CGeneralCurrentLanguagePropertyPage : public QWidget
{
    Q_OBJECT

public:
    explicit CGeneralCurrentLanguagePropertyPage(QWidget* parent = nullptr);
};
