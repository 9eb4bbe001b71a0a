// Writes the empty separator catalogue: the tables the program and the Windows
// installations expect, and no products.
#include "masterdata/productdatabase.h"
#include "masterdata/sqlitedb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fputs("Aufruf: sepiro_catalogue ZIEL.db\n", stderr);
        return 2;
    }
    const QString path = QFile::decodeName(argv[1]);
    if (QFileInfo::exists(path) && !QFile::remove(path)) {
        std::fprintf(stderr, "%s kann nicht ersetzt werden.\n", argv[1]);
        return 1;
    }
    try {
        masterdata::ProductDatabase(path).ensureSchema();
    } catch (const masterdata::DatabaseError &e) {
        std::fprintf(stderr, "%s\n", e.message().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
