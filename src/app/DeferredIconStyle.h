#pragma once

#include <QProxyStyle>

// The program's style: the platform's own, except that the standard icons of dialog
// buttons, sub-window title bars and menus and tool bar extensions are looked up only when one is
// first drawn. The look-up reads the icon theme and loads the image plugins, and most
// of these icons are never drawn (frameless sub-windows, a menu bar that never
// overflows); those that are drawn are the base style's own, at every size and mode.
class DeferredIconStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Takes ownership of `base`.
    explicit DeferredIconStyle(QStyle *base);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
        const QWidget *widget = nullptr) const override;

    // The standard icons whose look-up waits for their first use.
    static bool isDeferred(StandardPixmap standardIcon);
};
