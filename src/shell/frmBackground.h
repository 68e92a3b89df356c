#pragma once

#include <QWidget>

// The white panel that the main window keeps in the middle of its client area. It has
// no border or caption and is disabled; the main window makes it hidden and moves it on
// every resize.
class frmBackground : public QWidget {
    Q_OBJECT

public:
    static constexpr int WidthTwips = 6135;
    static constexpr int HeightTwips = 6090;

    explicit frmBackground(QWidget *parent);
};
