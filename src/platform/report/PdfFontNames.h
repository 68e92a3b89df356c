#pragma once

#include <QByteArray>

namespace Report {

// Gives each embedded font subset of a PDF its subset tag in every name it goes by.
//
// Qt's PDF writer tags the FontName of a subset's font descriptor ("QAAAAB+LiberationSans")
// but writes the composite (Type0) font and its CID font under the bare name, so tools
// that read the font's name (pdffonts, preflight checks) take the subset for the whole
// font. This puts the descriptor's tag before the BaseFont of the CID font that uses the
// descriptor and of the Type0 font over it, and moves the cross-reference offsets of every
// object after a changed name by the bytes added.
//
// Only a file laid out as the writer lays it out is changed: a classic cross-reference
// table that `startxref` points at, each entry pointing at its "n g obj". Anything else,
// or a file with nothing to tag, comes back as it was.
QByteArray tagSubsetFontNames(const QByteArray &pdf);

} // namespace Report
