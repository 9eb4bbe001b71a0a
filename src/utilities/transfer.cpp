/*
 * Provides the helpers both transfer windows share. removableVolumes filters mounted volumes by
 * path prefix. DriveSelector keeps its volume list, plus a trailing folder-picker entry, in sync
 * with a ChoiceList and tracks the chosen index in m_current. TreeCopy is used in order plan,
 * start, then copyFile or copyFolder: planned sizes set the scale of a 1000-step progress display,
 * and copied bytes advance it. copyFolder builds the copy under a ".teilkopie" name, flushes the
 * drive once, and only then swaps it into place, keeping a replaced folder under ".alt" until the
 * swap succeeds.
 */
#include "utilities/transfer.h"

#include "core/textfile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <fcntl.h>
#include <unistd.h>

namespace utilities::transfer {

namespace {

// The progress display runs from 0 to this value, so each step is one thousandth of the planned
// bytes.
constexpr int ProgressSteps = 1000;

// Hidden entries are included; symbolic links and the "." and ".." entries are not.
const QDir::Filters TreeFilter = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks;

// A prefix test: "/run/media/u/STICK" matches, "/mntx" does not, and "/mnt" itself is matched only
// by the exact comparison below.
bool isRemovableMount(const QString &root)
{
    for (const char *base : {"/media/", "/run/media/", "/mnt/"})
        if (root.startsWith(QString::fromLatin1(base)))
            return true;
    return root == u"/mnt";
}

// A name beside `path` that no other file uses, for a copy under construction.
QString partName(const QString &path)
{
    return path + QStringLiteral(".teilkopie");
}

// syncfs flushes the whole file system holding the folder. Returns false if the folder cannot be
// opened or the flush fails.
bool syncDrive(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::syncfs(fd) == 0;
    ::close(fd);
    return synced;
}

} // namespace

std::vector<Volume> removableVolumes()
{
    std::vector<Volume> volumes;
    for (const QStorageInfo &storage : QStorageInfo::mountedVolumes()) {
        if (!storage.isValid() || !storage.isReady() || !isRemovableMount(storage.rootPath()))
            continue;
        // An empty display name falls back to the root path; fill then shows the root alone.
        const QString name = storage.displayName().isEmpty() ? storage.rootPath() : storage.displayName();
        volumes.push_back({storage.rootPath(), name});
    }
    return volumes;
}

// The list must outlive the selector, since its onChange calls back into it.
DriveSelector::DriveSelector(core::ChoiceList &list, core::Ui &ui, QString pickerTitle)
    : m_list(list)
    , m_ui(ui)
    , m_pickerTitle(std::move(pickerTitle))
{
    m_list.onChange = [this] { selected(); };
}

// A chosen entry missing from the new volumes, such as a picked folder, is kept at the end while
// it is still a directory. Example: with "/home/u/x" chosen and new volumes [/media/a], the list
// becomes [/media/a, /home/u/x] with index 1. Otherwise the first volume is selected, or -1 when
// there are none.
void DriveSelector::refresh(const std::vector<Volume> &volumes)
{
    const QString chosen = root();
    std::vector<Volume> kept;
    for (const Volume &v : m_volumes)
        if (v.root == chosen && QFileInfo(v.root).isDir())
            kept.push_back(v);
    m_volumes = volumes;
    for (const Volume &v : kept)
        if (std::none_of(m_volumes.begin(), m_volumes.end(),
                         [&](const Volume &o) { return o.root == v.root; }))
            m_volumes.push_back(v);
    m_current = -1;
    for (int i = 0; i < static_cast<int>(m_volumes.size()); ++i)
        if (m_volumes[i].root == chosen)
            m_current = i;
    if (m_current < 0 && !m_volumes.empty())
        m_current = 0;
    fill();
}

void DriveSelector::fill()
{
    QStringList items;
    for (const Volume &v : m_volumes)
        items << (v.name == v.root ? v.root : QStringLiteral("%1 (%2)").arg(v.name, v.root));
    items << chooseFolderItem();
    m_list.setItems(items);
    m_list.setIndex(m_current);
}

QString DriveSelector::root() const
{
    // Empty for m_current -1 or any index out of range.
    return m_current >= 0 && m_current < static_cast<int>(m_volumes.size()) ? m_volumes[m_current].root
                                                                            : QString();
}

QString DriveSelector::name() const
{
    return m_current >= 0 && m_current < static_cast<int>(m_volumes.size()) ? m_volumes[m_current].name
                                                                            : QString();
}

void DriveSelector::choose(const QString &folder)
{
    // cleanPath makes "/media/a/" match the entry "/media/a". A new folder is added with its path
    // as its name.
    const QString root = QDir::cleanPath(folder);
    auto it =
        std::find_if(m_volumes.begin(), m_volumes.end(), [&](const Volume &v) { return v.root == root; });
    if (it == m_volumes.end()) {
        m_volumes.push_back({root, root});
        it = m_volumes.end() - 1;
    }
    m_current = static_cast<int>(it - m_volumes.begin());
    fill();
}

void DriveSelector::selected()
{
    // Any index but the last is a volume. The last entry opens the picker at the current root.
    if (m_list.index() != m_list.count() - 1) {
        m_current = m_list.index();
        return;
    }
    const QString folder = m_ui.folderName(m_pickerTitle, root());
    // On cancel, the list still shows the picker entry, so fill restores the previous selection.
    if (folder.isEmpty())
        fill();
    else
        choose(folder);
}

// Counts regular files only; a symbolic link, whether given directly or found inside, counts 0. A
// missing path also gives 0.
qint64 treeSize(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return 0;
    if (info.isFile())
        return info.size();
    qint64 total = 0;
    QDirIterator it(path, TreeFilter, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (it.fileInfo().isFile())
            total += it.fileInfo().size();
    }
    return total;
}

TreeCopy::TreeCopy(core::Ui &ui, QString caption)
    : m_ui(ui)
    , m_caption(std::move(caption))
{}

TreeCopy::~TreeCopy()
{
    if (m_shown)
        m_ui.progressHide();
}

// Call for everything before start: advance scales by m_total, and sizes added later would change
// that scale.
void TreeCopy::plan(const QString &path)
{
    m_total += treeSize(path);
}

void TreeCopy::start()
{
    m_ui.progressShow(m_caption, QStringLiteral("Daten werden kopiert ..."), ProgressSteps);
    m_shown = true;
}

void TreeCopy::advance(qint64 bytes)
{
    m_done += bytes;
    // m_done is capped at m_total, so files that grew since planning cannot push past the end.
    // Example: 1000 of 4000 bytes sets 250. Nothing is set while the total is 0.
    if (m_shown && m_total > 0)
        m_ui.progressSet(static_cast<int>(std::min(m_done, m_total) * ProgressSteps / m_total));
}

bool TreeCopy::copy(const QString &from, const QString &to, bool sync)
{
    const core::WriteResult written =
        core::copyFileAtomically(from, to, sync, [this](qint64 bytes) { advance(bytes); });
    // m_error is never cleared on success, so error() reports the latest failure.
    if (!written.ok)
        m_error = written.error;
    return written.ok;
}

bool TreeCopy::copyFile(const QString &from, const QString &to)
{
    return copy(from, to, true);
}

bool TreeCopy::copyFolder(const QString &from, const QString &to)
{
    // A leftover from an interrupted earlier copy is removed first, so it cannot mix into this
    // one.
    const QString part = partName(to);
    QDir(part).removeRecursively();
    // An empty message keeps the error copy() already stored; the partial folder is removed in
    // every case.
    const auto fail = [&](const QString &error) {
        if (!error.isEmpty())
            m_error = error;
        QDir(part).removeRecursively();
        return false;
    };
    const auto cannotCreate = [](const QString &folder) {
        return QStringLiteral(
                   "Der Ordner \"%1\" kann nicht angelegt werden (Datenträger voll oder entfernt?).")
            .arg(QDir::toNativeSeparators(folder));
    };
    if (!QFileInfo(from).isDir())
        return fail(
            QStringLiteral("Der Ordner \"%1\" ist nicht vorhanden.").arg(QDir::toNativeSeparators(from)));
    if (!QDir().mkpath(part))
        return fail(cannotCreate(to));
    const QDir source(from);
    QDirIterator it(from, TreeFilter, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        // Each entry's path relative to `from` is recreated under the temporary folder.
        const QString target = part + u'/' + source.relativeFilePath(it.filePath());
        if (it.fileInfo().isDir()) {
            if (!QDir().mkpath(target))
                return fail(cannotCreate(target));
        } else if (it.fileInfo().isFile()) {
            // Synced below, all at once: the folder takes its name only when complete.
            if (!copy(it.filePath(), target, false))
                return fail({});
        }
    }
    // One flush of the whole drive instead of one per file; a removable drive may be pulled next.
    if (!syncDrive(part))
        return fail(QStringLiteral("Der Ordner \"%1\" kann nicht auf den Datenträger geschrieben werden.")
                        .arg(QDir::toNativeSeparators(part)));
    // Only a complete copy takes the final name; an older folder of that name goes only then.
    const QString old = to + QStringLiteral(".alt");
    // The swap order is: drop a stale ".alt", move the existing folder aside, rename the finished
    // copy into place, and restore the old folder if that rename fails. The old folder is deleted
    // only after success.
    const bool replacing = QFileInfo::exists(to);
    QDir(old).removeRecursively();
    if (replacing && !QDir().rename(to, old))
        return fail(
            QStringLiteral("Der Ordner \"%1\" kann nicht ersetzt werden.").arg(QDir::toNativeSeparators(to)));
    if (!QDir().rename(part, to)) {
        if (replacing)
            QDir().rename(old, to);
        return fail(cannotCreate(to));
    }
    if (replacing)
        QDir(old).removeRecursively();
    return true;
}

} // namespace utilities::transfer
