#pragma once

#include "platform/db/Call.h"
#include "server/TableDeclaration.h"
#include "shell/LoadedVersion.h"
#include "shell/RecordFrame.h"

#include <QStringList>

class QGridLayout;
class QPushButton;

// What differs between the inline sheets besides the frame's settings.
struct InlineSheetTexts {
    QString entry; // "education entry": names the entry in failure messages
    QString required; // the code box is empty
    QString saved;
    QString removeQuestion;
    QString removed;
    // The sheet's table as the server declares it: the save is called with its arguments
    // in the declared order, each from the field that names that column; the delete with
    // the employee number and the loaded row's columns of its other arguments.
    Server::TableDeclaration table;
    // The buttons' names and captions: add, remove, save.
    QStringList buttonNames;
    QStringList buttonCaptions;
    // The caption of the editor's frame.
    QString editorCaption = QStringLiteral(" Modification Details ");
    // Walking to another employee with a code in the editor marks the entry changed,
    // so that it can be saved for the employee now shown.
    bool walkMarksChanged = true;
};

// An inline sheet of the record frame: the employee's entries in the list, and an
// editor that shows the clicked entry, takes a new one, saves it and removes it.
// The editor's fields name their columns (Ui::Field::column): a clicked row loads into
// them and the save call is built from them, so that a sheet declares its fields, its
// layout and its texts and copies no value by hand. The entry's code box is
// txtFileValue(CodeBox).
class InlineSheet : public Shell::RecordFrame {
    Q_OBJECT

public:
    enum Box { CodeBox = 7 };

    // An entry is being added: a click on the list loads nothing until it is saved.
    // Kept when the window closes.
    bool AddingNew = false;
    // The code of the entry loaded from the list for the employee on screen; empty when
    // none is (Remove is then disabled).
    QString SelectedCode;
    // The last save or delete sent, in its statement form.
    QString SqlText;

    void Add();
    void Save();
    void Remove();
    // Loads the list's current row into the editor (a click on it).
    void LoadRow();
    void ClearEntry();

    // What the sheets' tests reach, by name.
    QPushButton *addButton() const { return cmdAdd; }
    QPushButton *removeButton() const { return cmdRemove; }
    QPushButton *saveButton() const { return cmdSave; }

protected:
    // The controls of the current load, for the windows built on it.
    QPushButton *cmdAdd = nullptr;
    QPushButton *cmdRemove = nullptr;
    QPushButton *cmdSave = nullptr;

    InlineSheet(Shell::RecordFrameSettings settings, std::vector<Ui::Field> fields, InlineSheetTexts texts);

    // Lays the editor's controls out in `grid` (the buttons come below it).
    virtual void layoutEditor(QGridLayout *grid) = 0;
    // The period of an entry in `row` of `grid`: "Scope " beside "From", `from`, "To", `to`.
    static void layoutScope(QGridLayout *grid, int row, QWidget *from, QWidget *to);
    // Fills the editor from a grid row: every field from the column it names.
    virtual void readRow(int row);
    // Empties the editor for a new entry: dates today, the rest blank.
    virtual void clearEditor();
    // Checks the editor before a save; tells the user and returns false when it cannot be saved.
    virtual bool checkEntry();
    // The value of the save's argument `column` for the employee `number`: the number,
    // or the field that names the column (a date field as a date).
    virtual Db::Value argument(const QString &column, const QString &number);

    // A cell of the list by its column name ("" when there is no such column).
    QString cell(int row, const QString &column) const;
    QString code() const;
    void focusCode();

    void setupControls(QWidget *body) override;
    void buildContent(QWidget *area) override;
    void onLoad() override;
    void onUnload() override;
    void recordAction(const QString &key) override;
    void employeeLoaded(const QString &number) override;

private:
    void refillList(const QString &number);
    void forgetLoadedRow();
    // The delete of the employee's entry of `key` (the delete's arguments but the number).
    Db::Call entryCall(const QString &number, const QStringList &key) const;

    InlineSheetTexts m_texts;
    QString m_loadedNumber;
    QStringList m_loadedKey;
    // The version of the entry loaded (or saved last), which its correction claims.
    Shell::LoadedVersion m_version;
};
