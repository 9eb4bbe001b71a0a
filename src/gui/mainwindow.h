#pragma once

#include <QMainWindow>

class QBoxLayout;
class QLabel;

namespace app {
class App;
class TForm1;
} // namespace app

namespace gui {

// The view of the main window: menu, button bar, project header and quick overview.
class MainWindow : public QMainWindow {
public:
    explicit MainWindow(app::App &app);
    ~MainWindow() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildMenu();
    void buildButtonBar();
    QWidget *buildHeader();
    QWidget *buildOverview();
    void showProjectInStatusBar();
    void showModifiedInStatusBar();

    app::App &m_app;
    app::TForm1 &m_form;
    QBoxLayout *m_columns = nullptr;
    QWidget *m_overview = nullptr;
    QLabel *m_projectLabel = nullptr;
    QLabel *m_modifiedLabel = nullptr;
};

} // namespace gui
