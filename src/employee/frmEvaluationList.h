#pragma once

#include "shell/MirraneWindow.h"

#include <QString>

namespace Db {
class Recordset;
}
namespace Ui {
class FlexGrid;
}

// The list of the employees behind an alert badge, shown modal by the badge: the
// badge sets strCategory ("EVALUATION", "CONTRACT" or "PRC") first, then the caption.
// As it loads, the window runs the category's list into its grid (mshList); any other
// category leaves the grid empty. Loading it also sets the evaluation badge's
// isToClose, whatever the category.
class frmEvaluationList : public Shell::MirraneWindow {
    Q_OBJECT
    Q_PROPERTY(QString strCategory READ strCategory WRITE setStrCategory)

public:
    frmEvaluationList();

    QString strCategory() const { return m_category; }
    void setStrCategory(const QString &category) { m_category = category; }

    // The grid of the current load; nullptr while unloaded.
    Ui::FlexGrid *mshList() const { return m_grid; }

protected:
    void setupControls(QWidget *body) override;
    void onLoad() override;
    void onUnload() override;

private:
    Db::Recordset GetEvaluationList();
    Db::Recordset GetExpiringContractList();
    Db::Recordset GetExpiringPRCList();
    // One fixed row, whole-row selection, 5 columns for "PRC" and 6 for any other
    // category, the designed widths, the first three columns aligned left.
    void SetupGrid();
    // Widens each column of a filled list to its longest text, heading included.
    void FitColumns();
    // Sizes the window to its columns within the screen and centres it on the main
    // window.
    void Place();

    QString m_category;
    Ui::FlexGrid *m_grid = nullptr;
};
