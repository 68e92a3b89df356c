#pragma once

#include "platform/db/Call.h"
#include "platform/ui/FieldForm.h"
#include "shell/MirraneWindow.h"

#include <span>

class QKeyEvent;
class QPushButton;

namespace Bindora {
class PickList;
}

namespace Server {
struct TableDeclaration;
}

// What the training and examination entry windows share: the field form built from
// the window's fields, Save's enabled state as the unsaved-changes flag, the closing
// question, Clear, the checks of a date and of a code against its pick list, and the
// save built from the table the server declares.
class TrainingExaminationFile : public Shell::MirraneWindow {
    Q_OBJECT

public:
    // A property the list sets before each opening and the column of the list's row it
    // comes from (a column the declared save names too, or a description); for a flag
    // ("0" or "1"), the number of the check box that shows it, -1 otherwise.
    struct Property {
        const char *name;
        const char *column;
        int check = -1;
    };
    // The properties the list sets, the employee number apart.
    virtual std::span<const Property> listProperties() const = 0;
    // Sets them from `cell` (the list's row by column name; "" for each of a new entry):
    // a flag is "1" when its cell begins with 1, "0" otherwise.
    void setListProperties(const Ui::FieldForm::Row &cell);

    Ui::FieldForm &form() { return m_form; }

    // Asks "File has not been saved. Do you wish to exit?" while Save is enabled; closes
    // the window unless the answer is No.
    void ConfirmExit();
    // Every box but the employee number emptied, the descriptions too; the employee
    // number stays. Clearing a box that held something enables Save.
    virtual void ClearFields();

    // What the entry windows' tests reach, by name.
    QPushButton *saveButton() const { return cmdSave; }
    QPushButton *clearButton() const { return cmdClear; }

protected:
    // The controls of the current load, for the windows built on it.
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdClear = nullptr;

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
    // The table the window saves into, as the server declares it.
    virtual const Server::TableDeclaration &table() const = 0;
    // The property the list sets from `column`; nullptr when none is.
    const Property *propertyOf(const QString &column) const;
    // The value the boxes show for a column the save names: the field that the
    // property of that column fills.
    virtual QString columnValue(const QString &column) const;
    // `procedure` with the declared save's arguments in their order: `number` for the
    // employee column, columnValue() for every other.
    Db::Call saveCall(const QString &procedure, const QString &number) const;
    // The key the boxes show: the declared delete's arguments but the employee number.
    QStringList shownKey() const;
    // The value of text box `index`.
    QString text(int index) const;

    Ui::FieldForm m_form;
    QString m_title;
};
