#pragma once

#include "shell/RecordFrame.h"

#include <QHash>

class QPushButton;

// The service record lines of one employee, or of a department's employees. Lines are
// added and changed in the entry window (frmServiceRecordFile), and deleted here.
class frmServiceRecord : public Shell::RecordFrame {
    Q_OBJECT

public:
    frmServiceRecord();

    // Hands a line to the entry window: mode 0 an empty line (Add), mode 1 the current row.
    void FillServiceRecordFile(int mode);
    // Hides the list and shows the entry window.
    void ShowFileWindow();
    // Deletes the line of the current row, after asking.
    void DeleteLine();

    // The New button (what the window's tests press).
    QPushButton *newButton() const { return cmdNew; }
    // The last delete sent, in its statement form.
    QString SqlText;

protected:
    void buildContent(QWidget *area) override;
    void onActivate() override;
    void onUnload() override;
    void recordAction(const QString &key) override;
    void setupControls(QWidget *body) override;
    bool windowKey(QKeyEvent *event) override;

private:
    bool hasLines() const;
    // An amount of the current row as a number (0 when it reads as none).
    double amountAt(int column) const;

    QPushButton *cmdNew = nullptr;
};
