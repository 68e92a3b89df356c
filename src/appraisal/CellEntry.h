#pragma once

#include <QLineEdit>

namespace Appraisal {

// The text editor laid over a grid cell: a single quote is refused, and a colon when
// the text already holds one; every other key types as usual.
class CellEntry : public QLineEdit {
    Q_OBJECT

public:
    explicit CellEntry(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace Appraisal
