#pragma once

#include "core/controls.h"

#include <QImage>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPdfDocument;
class QPdfView;
class QScrollArea;
class QStackedWidget;
class QToolButton;

namespace gui {

// A small document viewer bound to a document view control: a PDF with page
// navigation, zoom and zoom to width, or a picture (BMP, JPG, PNG, TIFF) the same
// way. A file it cannot show is reported in the view itself, in German.
class DocumentViewer : public QWidget {
public:
    DocumentViewer(core::DocumentView &control, const QString &emptyText, QWidget *parent);
    // The toolbar, for the window's own buttons (print, close) at its end.
    QHBoxLayout *toolbar() const { return m_toolbar; }
    // The text shown instead of the document; empty while a document is shown.
    QString message() const;
    int pageCount() const;
    QSize sizeHint() const override;
    // The message may wrap; the viewer still wants its full height.
    bool hasHeightForWidth() const override { return false; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void load(const QString &path);
    void showMessage(const QString &text);
    void showPicture();
    void goToPage(int page);
    void zoomBy(double factor);
    void fitToWidth();
    void updatePageLabel();

    core::DocumentView &m_control;
    QString m_emptyText;
    QHBoxLayout *m_toolbar;
    QStackedWidget *m_stack;
    QLabel *m_message;
    QPdfDocument *m_pdf;
    QPdfView *m_pdfView;
    QScrollArea *m_pictureArea;
    QLabel *m_picture;
    QLabel *m_pageLabel;
    QToolButton *m_previous;
    QToolButton *m_next;
    QToolButton *m_zoomIn;
    QToolButton *m_zoomOut;
    QToolButton *m_width;
    QImage m_image;
    double m_zoom = 1.0;
    bool m_widthMode = true;
};

} // namespace gui
