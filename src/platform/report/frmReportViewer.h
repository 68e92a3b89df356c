#pragma once

#include "platform/report/Document.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLabel;
class QScrollArea;
class QSplitter;
class QTreeWidget;

namespace Report {
class Report;
class PageCanvas;
} // namespace Report

// The report viewer: a window of its own, opened maximised on one report, which it owns.
// It previews the pages with the report's group tree beside them, prints through the
// system print dialog and saves the report as a PDF file. Several viewers may be open.
class frmReportViewer : public QDialog {
    Q_OBJECT

public:
    frmReportViewer(std::shared_ptr<Report::Report> report, Report::Document document, QWidget *parent = nullptr);
    ~frmReportViewer() override;

    void setShowGroupTree(bool show);
    void setDirectPrint(bool direct) { m_directPrint = direct; }
    bool directPrint() const { return m_directPrint; }

    const Report::Document &document() const { return m_document; }
    const std::shared_ptr<Report::Report> &report() const { return m_report; }
    int currentPage() const;

public Q_SLOTS:
    // Print dialog, then the chosen pages on the chosen printer.
    void printReport();
    // Save dialog, then the whole report as a PDF file.
    void saveAsPdf();
    // Shows page `page` (from 0) from its top, or from `top` (units) down the page.
    void showPage(int page, double top = 0);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updatePageLabel();
    void setZoom(int index);

    std::shared_ptr<Report::Report> m_report;
    Report::Document m_document;
    bool m_directPrint = false;
    QTreeWidget *m_tree = nullptr;
    QScrollArea *m_scroll = nullptr;
    Report::PageCanvas *m_canvas = nullptr;
    QLabel *m_pageLabel = nullptr;
    QComboBox *m_zoom = nullptr;
};
