#pragma once

#include "shell/RecordFrame.h"

class QPushButton;

// The trainings of one employee, or of a department's employees. Add and View/Edit open
// the entry window frmTrainingFile; Delete removes the current row's training.
class frmTraining : public Shell::RecordFrame {
    Q_OBJECT

public:
    frmTraining();

    // Fills the entry window's properties: 0 a new training, 1 the list's current row.
    void FillTrainingFile(qint32 mode);
    // Hides this window and opens the entry window afresh; it shows this one again
    // when it closes.
    Q_INVOKABLE void ShowFileWindow();
    // The list again for the employee `number` (after a save of the entry window).
    void FillList(const QString &number);
    // True when the list's current row is a training (not the no-items line).
    bool hasRow() const;

    // What the window's tests reach, by name.
    QPushButton *newButton() const { return cmdNew; }

protected:
    void buildContent(QWidget *area) override;
    void setupControls(QWidget *body) override;
    void recordAction(const QString &key) override;

private:
    // The controls of the current load.
    QPushButton *cmdNew = nullptr;

    void removeTraining();
};
