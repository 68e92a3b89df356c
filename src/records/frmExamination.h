#pragma once

#include "shell/RecordFrame.h"

class QPushButton;

// The examinations of one employee, or of a department's employees. Add and View/Edit
// open the modal entry window frmExaminationFile; Delete removes the current row's
// examination.
class frmExamination : public Shell::RecordFrame {
    Q_OBJECT

public:
    frmExamination();

    // Fills the entry window's properties: 0 a new examination, 1 the current row.
    void FillExaminationFile(qint32 mode);
    // Hides this window, shows the entry window modally, then shows this one again.
    Q_INVOKABLE void ShowFileWindow();
    void AddNewRecord();
    // The list again for the employee `number` (after a save of the entry window).
    void FillList(const QString &number);
    // True when the list's current row is an examination (not the no-items line).
    bool hasRow() const;

    // What the window's tests reach, by name.
    QPushButton *addButton() const { return cmdAdd; }

protected:
    void buildContent(QWidget *area) override;
    void setupControls(QWidget *body) override;
    void recordAction(const QString &key) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The controls of the current load.
    QPushButton *cmdAdd = nullptr;

    void deleteExamination();
};
