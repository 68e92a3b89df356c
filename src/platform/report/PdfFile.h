#pragma once

#include <QString>

namespace Report {

class Document;

// Writes a laid-out report as a PDF file of its own: the texts in the standard
// Helvetica fonts (WinAnsi text, nothing embedded; the layout measures with Liberation
// Sans, whose widths are Helvetica's), the rules as lines. Far quicker than painting
// through QPdfWriter for reports of thousands of rows. Throws ReportError when the file
// cannot be written.
void writePdfFile(const Document &document, const QString &path, const QString &title);

} // namespace Report
