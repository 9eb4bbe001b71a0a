#pragma once

#include "inspection/inspectionform.h"
#include "utilities/updateversion.h"

#include <optional>

namespace utilities {

// Offers a newer program version, downloads its package and hands it to the system.
class TOnlineUpdateForm : public inspection::InspectionForm {
public:
    // The main window's part: its "Update Installieren" follows whether a downloaded
    // package waits, and the program ends once the package is handed over.
    struct MainWindow {
        std::function<void(bool)> setInstallEnabled;
        std::function<void()> quit;
    };
    TOnlineUpdateForm(core::Ui &ui, inspection::Inspection &state, MainWindow mainWindow);

    core::Label TitelLabel{this, QStringLiteral("TitelLabel"), QStringLiteral("Online - Update")};
    core::Label Label1{this, QStringLiteral("Label1"), downloadText()};
    core::TextField sEdit1{this, QStringLiteral("sEdit1")};
    core::TextField sEdit2{this, QStringLiteral("sEdit2")};
    core::Memo Memo1{this, QStringLiteral("Memo1")};
    // The gauge: its caption is the text shown on it, empty while it shows none.
    core::Label Progressbar2{this, QStringLiteral("Progressbar2")};
    core::Button sButton1{this, QStringLiteral("sButton1"), QStringLiteral("Download und Update ausführen")};
    core::Button sButton2{this, QStringLiteral("sButton2"), QStringLiteral("Abbrechen")};
    core::CheckBox sCheckBox1{this, QStringLiteral("sCheckBox1"),
                              QStringLiteral("Bei jedem Start von Sepiro 4040 auf Updates prüfen"), true};

    static QString downloadText()
    {
        return QStringLiteral("Es steht eine neuere Version von Sepiro 4040 zum Download bereit:");
    }
    static QString installQuestion()
    {
        return QStringLiteral("Möchten Sie das Update ausführen? Sepiro 4040 wird geschlossen und alle nicht "
                              "gespeicherten Projektdaten gehen verloren.");
    }

    // What the check found on the server, before the window is shown.
    void offer(const QString &installed, const QString &latest, const QString &info, const QString &serverUrl,
               std::optional<update::Package> package);
    // The gauge's position, 0 to 100.
    int progress() const { return m_progress; }
    void setProgressObserver(std::function<void()> observer) { m_progressObserver = std::move(observer); }

    // The downloaded package of a version, empty when there is none.
    static QString localPackage(const QString &dottedVersion);
    // Hands the package to the system and ends the program, after the question.
    void askAndInstall(const QString &package);

    void sButton1Click();
    void sCheckBox1Click();

protected:
    void FormShow() override;

private:
    void setGauge(int position, bool withText);
    void finished();
    bool download(const QString &target);

    QString m_serverUrl;
    std::optional<update::Package> m_package;
    int m_progress = 0;
    std::function<void()> m_progressObserver;
    MainWindow m_mainWindow;
};

} // namespace utilities
