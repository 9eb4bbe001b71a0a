#pragma once

#include "core/controls.h"
#include "core/ui.h"

#include <QString>
#include <QStringList>

// What both transfer windows share: the drive selector and a copy of files and
// folder trees that never leaves a half-copied file or folder under its final name.
namespace utilities::transfer {

inline const QString RootFolder = QStringLiteral("Sepiro4040Transfer");
inline const QString PhotosFolder = QStringLiteral("Fotos");
inline const QString ProjectsFolder = QStringLiteral("Projekte");

struct Volume {
    QString root;
    QString name;
};

// Mounted volumes under /media, /run/media and /mnt: removable and network drives.
std::vector<Volume> removableVolumes();

// A drive selector: the mounted volumes, then "Ordner wählen ..." for any folder.
class DriveSelector {
public:
    DriveSelector(core::ChoiceList &list, core::Ui &ui, QString pickerTitle);

    // Lists the volumes again and keeps the chosen folder if it is still there.
    void refresh(const std::vector<Volume> &volumes);
    // The root folder of the chosen drive, empty when none is chosen.
    QString root() const;
    // How messages name the drive.
    QString name() const;
    // Chooses a folder as if it had been picked (scripts, tests).
    void choose(const QString &folder);

    static QString chooseFolderItem() { return QStringLiteral("Ordner wählen ..."); }

private:
    void selected();
    void fill();

    core::ChoiceList &m_list;
    core::Ui &m_ui;
    QString m_pickerTitle;
    std::vector<Volume> m_volumes;
    int m_current = -1;
};

// Copies files and folder trees with a progress display over all bytes.
// Every file is written under a temporary name and renamed when complete;
// a folder is built under a temporary name and renamed as a whole.
class TreeCopy {
public:
    TreeCopy(core::Ui &ui, QString caption);
    ~TreeCopy();
    TreeCopy(const TreeCopy &) = delete;
    TreeCopy &operator=(const TreeCopy &) = delete;

    // Adds the size of a file or folder tree to the total the progress display shows.
    void plan(const QString &path);
    void start();

    // Copies folder `from` to `to` (replacing a folder `to` only once the copy is complete).
    bool copyFolder(const QString &from, const QString &to);
    // Copies file `from` to `to`, replacing it.
    bool copyFile(const QString &from, const QString &to);

    // The German reason of the last failure, naming the file.
    const QString &error() const { return m_error; }

private:
    // False with m_error set; `sync` false leaves the flush to the caller.
    bool copy(const QString &from, const QString &to, bool sync);
    void advance(qint64 bytes);

    core::Ui &m_ui;
    QString m_caption;
    qint64 m_total = 0;
    qint64 m_done = 0;
    bool m_shown = false;
    QString m_error;
};

// Symbolic links are left out of copies: a transfer medium is not trusted.
qint64 treeSize(const QString &path);

} // namespace utilities::transfer
