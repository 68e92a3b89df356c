#pragma once

#include "records/InlineSheet.h"

class QLineEdit;

// The educational background of one employee, or of a department's employees: one
// entry per level of schooling, with school, course, years and remarks.
class frmEducation : public InlineSheet {
    Q_OBJECT

public:
    // The editor's boxes: txtFileValue and memoFileValue numbers, and the year boxes.
    enum Box { LevelBox = CodeBox, CourseBox = 8, SchoolBox = 9, RemarksBox = 10, FromYear = 0, ToYear = 1 };

    frmEducation();

    // What the window's tests reach, by name: the year boxes (FromYear, ToYear).
    QLineEdit *yearBox(int index) const { return dtpFileValue.at(std::size_t(index)); }

protected:
    void setupControls(QWidget *body) override;
    void onUnload() override;
    void layoutEditor(QGridLayout *grid) override;
    void readRow(int row) override;
    void clearEditor() override;
    bool checkEntry() override;
    Db::Value argument(const QString &column, const QString &number) override;

private:
    // The controls of the current load: the years from and to, four digits or nothing.
    std::vector<QLineEdit *> dtpFileValue;
};
