/*
 * Wraps the SQLite C API for the catalogue. Database owns the connection and turns every failing
 * result code into a DatabaseError with a German message; Statement prepares, binds, steps and
 * reads one query; Transaction brackets a change. Text crosses the boundary only through the
 * Windows-1252 codec, in both directions, so bound parameters and read columns match what the
 * Windows program writes. Statements and transactions hold their Database by pointer or reference
 * and must not outlive it.
 */
#include "masterdata/sqlitedb.h"

#include "core/cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace masterdata {

namespace {

// Long enough for another program to finish a write, short enough not to freeze the window.
constexpr int BusyMilliseconds = 1500;

// Paths in messages use the platform's separators, so a Windows user sees backslashes.
QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

// ---- Database

Database::Database(const QString &path)
    : m_path(path)
{
    if (path.isEmpty())
        throw DatabaseError(QStringLiteral("Es ist keine Datenbankdatei angegeben."));
    // SQLite creates a missing file but not a missing folder, so the folder is made first.
    QDir().mkpath(QFileInfo(path).path());
    const int code = sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        // The handle can exist even when opening failed, and its error code is read before closing
        // it. The constructor then throws, so the destructor never runs; that is why the handle is
        // closed here.
        const int extended = m_db ? sqlite3_extended_errcode(m_db) : code;
        sqlite3_close(m_db);
        m_db = nullptr;
        fail(extended);
    }
    // Reached only on success, since fail never returns; a locked file is then retried for up to
    // 1.5 seconds before SQLITE_BUSY comes back.
    sqlite3_busy_timeout(m_db, BusyMilliseconds);
}

Database::~Database()
{
    sqlite3_close_v2(m_db);
}

void Database::fail(int code) const
{
    const QString file = shown(m_path);
    // With a handle, its last error message is used; without one, as after a failed open, the
    // generic text for the code is used.
    const QString detail = QString::fromUtf8(m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(code));
    // Extended codes keep the primary code in the low byte, so SQLITE_BUSY_TIMEOUT lands in the
    // BUSY case and any IOERR variant in the IOERR case.
    switch (code & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        throw DatabaseError(QStringLiteral("Die Datenbank \"%1\" wird gerade von einem anderen Programm "
                                           "benutzt. Bitte versuchen Sie es gleich noch einmal.")
                                .arg(file));
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        throw DatabaseError(
            QStringLiteral("Die Datei \"%1\" ist keine lesbare Datenbank oder beschädigt.").arg(file));
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_FULL:
        throw DatabaseError(
            QStringLiteral("Die Datenbank \"%1\" kann nicht geöffnet oder geschrieben werden (%2).")
                .arg(file, detail));
    default: throw DatabaseError(QStringLiteral("Fehler in der Datenbank \"%1\": %2").arg(file, detail));
    }
}

void Database::exec(const char *sql)
{
    const int code = sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK)
        fail(sqlite3_extended_errcode(m_db));
}

bool Database::hasTable(const char *name)
{
    // The name is bound rather than spliced into the SQL; the result is true when sqlite_master
    // lists a table of that name.
    Statement query(*this, "SELECT 1 FROM sqlite_master WHERE type='table' AND name=?");
    query.bind(1, QString::fromLatin1(name));
    return query.step();
}

qint64 Database::lastInsertId() const
{
    return sqlite3_last_insert_rowid(m_db);
}

// ---- Statement

Statement::Statement(Database &db, const char *sql)
    : m_db(&db)
{
    // On failure m_stmt stays null and the throw skips the destructor. Only the first statement in
    // the text is compiled.
    if (sqlite3_prepare_v2(db.m_db, sql, -1, &m_stmt, nullptr) != SQLITE_OK)
        db.fail(sqlite3_extended_errcode(db.m_db));
}

Statement::~Statement()
{
    sqlite3_finalize(m_stmt);
}

Statement::Statement(Statement &&other) noexcept
    : m_db(other.m_db)
    , m_stmt(other.m_stmt)
{
    // The moved-from object finalizes a null pointer, which SQLite ignores, so each statement is
    // finalized once.
    other.m_stmt = nullptr;
}

Statement &Statement::bind(int index, const QString &text)
{
    QChar bad;
    const std::optional<QByteArray> bytes = core::cp1252::encode(text, &bad);
    if (!bytes)
        throw DatabaseError(QStringLiteral("Der Text \"%1\" enthält das Zeichen \"%2\", das die Datenbank "
                                           "nicht speichern kann. Bitte ersetzen Sie es.")
                                .arg(text, bad));
    // SQLITE_TRANSIENT makes SQLite copy the bytes, because the QByteArray dies when this method
    // returns.
    if (sqlite3_bind_text(m_stmt, index, bytes->constData(), static_cast<int>(bytes->size()),
                          SQLITE_TRANSIENT) != SQLITE_OK)
        m_db->fail(sqlite3_extended_errcode(m_db->m_db));
    return *this;
}

Statement &Statement::bind(int index, qint64 value)
{
    if (sqlite3_bind_int64(m_stmt, index, value) != SQLITE_OK)
        m_db->fail(sqlite3_extended_errcode(m_db->m_db));
    return *this;
}

bool Statement::step()
{
    const int code = sqlite3_step(m_stmt);
    if (code == SQLITE_ROW)
        return true;
    if (code == SQLITE_DONE)
        return false;
    // Any code other than ROW or DONE is an error, and fail never returns.
    m_db->fail(sqlite3_extended_errcode(m_db->m_db));
}

void Statement::run()
{
    while (step()) {
    }
}

void Statement::reset()
{
    sqlite3_reset(m_stmt);
    // Clearing the bindings sets every parameter back to NULL, so a value from the previous run
    // cannot carry into the next.
    sqlite3_clear_bindings(m_stmt);
}

QString Statement::text(int column) const
{
    // Text as the Windows installations store it: code-page bytes, whatever the column's type.
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    // The byte count is read after the text pointer, the order SQLite requires. A NULL column
    // gives a null pointer and 0 bytes, and so an empty string.
    return core::cp1252::decode(QByteArray::fromRawData(data, sqlite3_column_bytes(m_stmt, column)));
}

qint64 Statement::integer(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

// ---- Transaction

Transaction::Transaction(Database &db)
    : m_db(db)
{
    // IMMEDIATE takes the write lock now, so a busy file fails before anything is read for the change.
    m_db.exec("BEGIN IMMEDIATE");
}

Transaction::~Transaction()
{
    // ROLLBACK goes straight to SQLite and its result is ignored, so the destructor never throws,
    // even while another DatabaseError is unwinding.
    if (m_open)
        sqlite3_exec(m_db.m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit()
{
    // m_open is cleared only after COMMIT succeeds; a failing COMMIT throws, and the destructor
    // then rolls back.
    m_db.exec("COMMIT");
    m_open = false;
}

std::optional<qint64> Statement::firstInteger()
{
    if (!step())
        return std::nullopt;
    return integer(0);
}

std::optional<QString> Statement::firstText()
{
    if (!step())
        return std::nullopt;
    return text(0);
}

void Database::execAll(std::initializer_list<const char *> statements, qint64 key)
{
    Transaction transaction(*this);
    // If any statement throws, commit is never reached, and the destructor rolls back the
    // statements that already ran.
    for (const char *sql : statements)
        exec(sql, key);
    transaction.commit();
}

} // namespace masterdata
