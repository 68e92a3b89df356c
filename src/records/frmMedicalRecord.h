#pragma once

#include "shell/LoadedVersion.h"
#include "shell/RecordFrame.h"

class QPushButton;

// The medical records of one employee, or of a department's employees, with the
// editor "Modification Details" beside the list: a click on a row loads it, Add starts
// a new record, Save writes the editor, Remove deletes the row loaded.
class frmMedicalRecord : public Shell::RecordFrame {
    Q_OBJECT

public:
    // The boxes of the editor by number: the record code (with its description beside
    // it), the description and status memos, and the From and To dates.
    enum Box { RecordCodeBox = 7, DescriptionBox = 8, StatusBox = 10, FromDate = 0, ToDate = 1 };

    frmMedicalRecord();

    // Add is under way: clicks on the list do not load a row until Save.
    bool IsNewEntry = false;
    // The key of the row loaded into the editor (code and From date, "MM/dd/yyyy" or
    // ""); Remove deletes by it, and a Save under another code or date replaces that
    // row. LoadedCode is empty while no row is loaded.
    QString LoadedCode;
    QString LoadedDate;

    void AddRecord();
    void SaveRecord();
    void RemoveRecord();
    // Loads the list's current row into the editor (nothing on the no-items line or
    // while a new record is being added).
    void LoadRow();
    // Empties the editor; both dates become today's.
    void ClearEntry();

    // What the window's tests reach, by name.
    QPushButton *addButton() const { return cmdAddMedicalRecord; }
    QPushButton *removeButton() const { return cmdRemoveMedicalRecord; }
    QPushButton *saveButton() const { return cmdSaveMedicalRecord; }

protected:
    void buildContent(QWidget *area) override;
    void recordAction(const QString &key) override;
    void employeeLoaded(const QString &number) override;
    void onLoad() override;

private:
    // The controls of the current load.
    QPushButton *cmdAddMedicalRecord = nullptr;
    QPushButton *cmdRemoveMedicalRecord = nullptr;
    QPushButton *cmdSaveMedicalRecord = nullptr;

    // The editor's value for a column the save names (a blank or unfinished date: "").
    QString entryValue(const QString &column);
    // The key the editor shows, and the one of the row loaded (LoadedCode, LoadedDate),
    // each in the order the delete takes them after the employee number.
    QStringList shownKey();
    QStringList loadedKey() const;
    // The arguments naming the record of `key` (shownKey() or loadedKey()) to its version.
    QList<Db::Value> versionKey(const QStringList &key) const;
    void fillList();
    void forgetRow();
    // The editor holds nothing to save (after a load, a save, another employee).
    void setSaved();
    bool m_saveWanted = false;
    // The version of the row loaded into the editor (or the one its last save left).
    Shell::LoadedVersion m_version;
};
