#pragma once

#include <QString>

class QWidget;

// The please-wait window around a long operation of `form` (which may be null).

// Hides the form when hideForm is true, puts the wait cursor on it and shows the
// please-wait window with `text` followed by "...".
void ShowProgressWait(QWidget *form, const QString &text, bool hideForm);

// Replaces the please-wait window's line with `text`, exactly as given.
void SetProgressText(const QString &text);

// Closes the please-wait window, gives the form its normal cursor back and shows the
// form again when showForm is true.
void HideProgressWait(QWidget *form, bool showForm);
