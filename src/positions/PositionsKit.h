#pragma once

class QLabel;
class QString;
class QWidget;

// What the windows of this folder share.
namespace Positions {

// The band across the top of the notice windows: brown, the window's title in bold
// (lblTitle) and under it the window's instruction (moved into the band, lblInstruction).
QWidget *noticeBand(QWidget *parent, const QString &title, QLabel *instruction);

} // namespace Positions
