#pragma once

#include "platform/ui/FieldForm.h"
#include "shell/MirraneWindow.h"

class QKeyEvent;
class QPushButton;

namespace Bindora {
class PickList;
}

// What the training and examination entry windows share: the field form built from
// the window's fields, Save's enabled state as the unsaved-changes flag, the closing
// question, Clear, and the checks of a date and of a code against its pick list.
class TrainingExaminationFile : public Shell::MirraneWindow {
    Q_OBJECT

public:
    Ui::FieldForm &form() { return m_form; }
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdClear = nullptr;

    // Asks "File has not been saved. Do you wish to exit?" while Save is enabled; closes
    // the window unless the answer is No.
    void ConfirmExit();
    // Every box but the employee number emptied, the descriptions too; the employee
    // number stays. Clearing a box that held something enables Save.
    virtual void ClearFields();

protected:
    TrainingExaminationFile(Placement placement, std::vector<Ui::Field> fields, QString title);

    // The window's boxes and buttons in `body` (the form is built); then attach().
    virtual void layoutFields(QWidget *body) = 0;
    // A key the window handles before its boxes (after Esc, which closes).
    virtual bool windowKey(QKeyEvent *event);

    void setupControls(QWidget *body) override;
    void onUnload() override;
    bool hasUnsavedChanges() const override;
    QString messageTitle() const override { return m_title; }

    // The message of a refused entry (information icon, OK) and the focus on the box.
    void refuse(const QString &message, QWidget *box);
    // The date box holds a complete, possible date; otherwise "Invalid Date. Please check.".
    bool checkDate(int index);
    // The code box's code is one its list knows; otherwise `message`.
    bool checkCode(int index, Bindora::PickList &list, const QString &message);
    // The code of a description (as the lists show them): "" when the list has none.
    static QString codeOf(Bindora::PickList &list, const QString &description);
    // A code box's text and its description set together, then the form clean.
    void setCode(int index, const QString &code, const QString &description);
    // The value of text box `index`.
    QString text(int index) const;
    // The date box's "MM/dd/yyyy".
    QString dateText(int index) const;

    Ui::FieldForm m_form;
    QString m_title;
};
