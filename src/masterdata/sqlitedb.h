#pragma once

#include <QByteArray>
#include <QString>

#include <initializer_list>
#include <optional>
#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

// SQLite through its C API. Values only ever travel as bound parameters, and text
// as Windows-1252 bytes, so files written by the Windows installations open here
// unchanged and ours open there.
namespace masterdata {

// A database operation that failed, with the German text for the user (naming the file).
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString &message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {}
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

class Database;

// One prepared statement; parameters are numbered from 1, columns from 0.
class Statement {
public:
    Statement(Database &db, const char *sql);
    ~Statement();
    Statement(Statement &&other) noexcept;
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;
    Statement &operator=(Statement &&) = delete;

    // Text the code page cannot hold throws, naming the character.
    Statement &bind(int index, const QString &text);
    Statement &bind(int index, qint64 value);
    // True while a row is available.
    bool step();
    // Steps to the end (statements without rows).
    void run();
    // Ready to run again with new values.
    void reset();
    QString text(int column) const;
    qint64 integer(int column) const;
    // The first column of the first row; empty when there is no row.
    std::optional<qint64> firstInteger();
    std::optional<QString> firstText();

private:
    Database *m_db;
    sqlite3_stmt *m_stmt = nullptr;
};

// An open database file; closed on destruction, which drops an uncommitted transaction.
class Database {
public:
    // Opens or creates the file and its folder; a file another program holds is waited for briefly.
    explicit Database(const QString &path);
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    Statement prepare(const char *sql) { return Statement(*this, sql); }
    // Fixed statements without values (schema, transactions).
    void exec(const char *sql);
    // A statement whose one value is a row key (the deletes).
    void exec(const char *sql, qint64 key) { prepare(sql).bind(1, key).run(); }
    // Such statements in one transaction: all of them or, on an error, none.
    void execAll(std::initializer_list<const char *> statements, qint64 key);
    bool hasTable(const char *name);
    qint64 lastInsertId() const;
    const QString &path() const { return m_path; }

    // Throws the German message for an SQLite result code.
    [[noreturn]] void fail(int code) const;

private:
    friend class Statement;
    friend class Transaction;
    sqlite3 *m_db = nullptr;
    QString m_path;
};

// BEGIN on construction; ROLLBACK on destruction unless committed, so an error
// anywhere inside leaves the file as it was.
class Transaction {
public:
    explicit Transaction(Database &db);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;
    void commit();

private:
    Database &m_db;
    bool m_open = true;
};

} // namespace masterdata
