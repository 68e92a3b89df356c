#pragma once

#include "platform/db/Call.h"
#include "platform/ui/FieldForm.h"
#include "server/TableDeclaration.h"
#include "shell/LoadedVersion.h"
#include "shell/MirraneWindow.h"

#include <span>
#include <vector>

class QCheckBox;
class QKeyEvent;
class QPushButton;

namespace Bindora {
class PickList;
class clsBindora;
} // namespace Bindora

// The entry window of one training or one examination of one employee, built from
// what its settings declare: the fields in their rows, the properties the list sets,
// the flag check boxes, the checks before a save, the procedures, the buttons, the keys
// and the messages. The list sets the properties and opens it; Save writes the entry
// (adds a new one, corrects the one opened or saved last), Multiple Save (where there
// is one) also for employees picked from the employee selection list. Save's enabled
// state is the unsaved-changes flag.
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
    // A flag's check box (chkIndicator`number`), listed in the order it stands in; the
    // Enter key passes it unless it is left out of the entry order.
    struct Flag {
        int number;
        const char *caption;
        bool entered = true;
    };
    // A code box checked against its pick list before a save, refused with `message`.
    struct CodeCheck {
        int box;
        Bindora::PickList Bindora::clsBindora::*list;
        const char *message;
    };
    // A key (no modifier) and what it does.
    struct Key {
        int key;
        void (TrainingExaminationFile::*action)();
    };
    // The buttons' captions; no Multiple Save where its caption is empty.
    struct Buttons {
        const char *clear;
        const char *multipleSave;
        const char *save;
        const char *close;
        const char *closeName; // the object name of the close button
    };
    // The texts of Multiple Save: the question for each employee picked, and the
    // progress line while it is saved (each followed by the employee's name).
    struct MultipleSaveTexts {
        const char *question = "";
        const char *progress = "";
    };

    // The employee number is text box 0 of every entry window, read-only.
    static constexpr int kEmployeeBox = 0;

    // What one entry window declares.
    struct Settings {
        QString title; // the messages' title
        QString caption; // the window's title
        // A child window is placed across the main window at each activation
        // (`topDivisor`); a top-level one is centred over it at each load.
        Placement placement = Placement::Child;
        int topDivisor = 2;
        Qt::WindowFlags windowFlags; // a child's frame, a top-level window's own flags
        int minimumWidth = 480;
        // The fields, one row each from the top: each names the property it shows.
        std::vector<Ui::Field> fields;
        // The properties the list sets, the employee number apart.
        std::span<const Property> properties;
        std::vector<Flag> flags;
        // Text boxes whose values travel with the entry but are not shown.
        std::vector<int> hiddenBoxes;
        // The code boxes' descriptions read on one line, whole: the window widens to
        // the longest one rather than wrapping it out of its row.
        bool wholeDescriptions = false;
        // Checked after every date box, in this order.
        std::vector<CodeCheck> codeChecks;
        Server::TableDeclaration table; // the table the entry is saved into
        QString addProcedure; // the save of a new entry
        QString correctProcedure; // the save of the one opened (its key after the save's)
        QString savedMessage;
        Buttons buttons;
        MultipleSaveTexts multipleSave;
        std::vector<Key> keys;
        // Refills the list with the employee's entries after a save.
        void (*fillList)(const QString &number) = nullptr;
        // Run when the window is unloaded (the list shown again); may be null.
        void (*unloaded)() = nullptr;
    };

    // Sets the properties from `cell` (the list's row by column name; "" for each of a
    // new entry): a flag is "1" when its cell begins with 1, "0" otherwise.
    void setListProperties(const Ui::FieldForm::Row &cell);
    // The employee on screen in the list, as the list loaded it, whose line this is: a
    // save claims it.
    void setEmployee(const Shell::LoadedEmployee &employee) { m_employee = employee; }

    Ui::FieldForm &form() { return m_form; }

    // Checks the dates and then the code boxes, in their declared order.
    bool Validate();
    void Save();
    // The entry for the employee on screen and the employees picked in the employee
    // selection list.
    void MultipleSave();
    // Asks "File has not been saved. Do you wish to exit?" while Save is enabled; closes
    // the window unless the answer is No.
    void ConfirmExit();
    // Every box but the employee number emptied, the descriptions too, the flags clear;
    // the employee number stays. Clearing a box or flag that held something enables Save.
    void ClearFields();

    // What the entry windows' tests reach, by name.
    QPushButton *saveButton() const { return cmdSave; }
    QPushButton *clearButton() const { return cmdClear; }
    QPushButton *multipleSaveButton() const { return cmdMultipleSave; }
    QCheckBox *indicator(int index) const { return chkIndicator.at(std::size_t(index)); }

protected:
    explicit TrainingExaminationFile(Settings settings);

    // The close button of the current load.
    QPushButton *closeControl() const { return cmdClose; }

    void setupControls(QWidget *body) override;
    void onLoad() override;
    void onActivate() override;
    void onUnload() override;
    bool hasUnsavedChanges() const override;
    QString messageTitle() const override { return m_settings.title; }

private:
    // The controls of the current load.
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdClear = nullptr;
    QPushButton *cmdMultipleSave = nullptr;
    QPushButton *cmdClose = nullptr;
    std::vector<QCheckBox *> chkIndicator;

    void layoutFields(QWidget *body);
    bool windowKey(QKeyEvent *event);
    void enableSave(bool on);
    // The message of a refused entry (information icon, OK) and the focus on the box.
    void refuse(const QString &message, QWidget *box);
    // The date box holds a complete, possible date; otherwise "Invalid Date. Please check.".
    bool checkDate(int index);
    // The code box's code is one its list knows; otherwise `message`.
    bool checkCode(int index, Bindora::PickList &list, const QString &message);
    // The property the list sets from `column`; nullptr when none is.
    const Property *propertyOf(const QString &column) const;
    // The value the window shows for a column the save names: a flag's check box, or
    // the field that the property of that column fills.
    QString columnValue(const QString &column) const;
    // `procedure` with the declared save's arguments in their order: `number` for the
    // employee column, columnValue() for every other.
    Db::Call saveCall(const QString &procedure, const QString &number) const;
    // The statement for the employee on screen of an entry opened or saved before: the
    // save, or the correction of that entry when its key changed.
    Db::Call onScreenCall() const;
    // The key the boxes show: the declared delete's arguments but the employee number.
    QStringList shownKey() const;
    // The arguments naming the entry of `key` (as shownKey() gives it) to its version.
    QList<Db::Value> versionKey(const QStringList &key) const;
    // Runs `call`, the save of the entry on screen, claiming the entry as it was opened
    // or last saved; the entry then keeps the version of its line under `key`.
    void saveOnScreen(const Db::Call &call, const QStringList &key);
    // The value of text box `index`.
    QString text(int index) const;
    void runMultipleSave();

    const Settings m_settings;
    Ui::FieldForm m_form;
    // The key of the entry the window shows as saved (the one opened, or the one it
    // saved last); empty for a new one and after Clear, when a save adds. Another key in
    // the boxes corrects that entry.
    QStringList m_savedKey;
    // The version of the entry shown as saved (as the list's row gave it, or as its last
    // save left it), which a save of it claims.
    QString m_listVersion;
    Shell::LoadedEmployee m_employee;
    Shell::LoadedVersion m_version;
};
