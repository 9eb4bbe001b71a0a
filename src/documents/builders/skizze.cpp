/*
 * Fills a dimensioned sketch template for one construction record. The sketch-table row for the
 * record's code names the template key and the fields. templatePath looks the file up in the user
 * settings, and skizzenWert turns each field's quantity into text. Progress counts two steps for
 * the header fields plus one step for each sketch field.
 */
#include "documents/builders/skizze.h"

#include "areas/projektkopf.h"
#include "calc/construction.h"
#include "core/formats.h"
#include "core/inifile.h"
#include "core/platform.h"
#include "core/settings.h"
#include "documents/builders/sources.h"
#include "documents/wordsession.h"

namespace documents::builders {

namespace {

using documents::sketch::Mass;

QString millimetres(double metres)
{
    // 0.625 metres gives 625, written with width 5 and no decimals.
    return core::fixed(metres * 1000, 5, 0);
}

// The settings keep the names of the Word-97 templates; ours are their .docx namesakes.
QString templatePath(const inspection::Context &ctx, const QString &key)
{
    // The user's ini file is read anew on each call, from the settings folder.
    const core::IniFile settings(ctx.SettingsFolder + core::settings::UserFileName);
    QString stored = settings.value(QStringLiteral("SkizzenSpeicherorte"), key);
    // A stored "X.doc" becomes "X.docx"; a name with any other ending is kept as it is.
    if (stored.endsWith(QLatin1String(".doc"), Qt::CaseInsensitive))
        stored += u'x';
    return core::platform::joinPath(ctx.TemplatesFolder, stored);
}

} // namespace

QString skizzenWert(const inspection::ConstructionRecord &r, Mass mass)
{
    // Every length goes through millimetres; only the nominal sizes EDN and ADN are written
    // unscaled by core::general.
    switch (mass) {
    case Mass::Dd: return millimetres(r.deckel.diameter);
    case Mass::Dh: return millimetres(r.deckel.height);
    case Mass::Dl: return millimetres(r.deckel.length);
    case Mass::Db: return millimetres(r.deckel.width);
    case Mass::Hd: return millimetres(r.hals.diameter);
    case Mass::Hh: return millimetres(r.hals.height);
    case Mass::Hl: return millimetres(r.hals.length);
    case Mass::Hb: return millimetres(r.hals.width);
    case Mass::Kd1: return millimetres(r.konus.d1);
    case Mass::Kd2: return millimetres(r.konus.d2);
    case Mass::Kls: return millimetres(r.konus.third);
    case Mass::KH: return millimetres(r.konus.H);
    case Mass::Pd: return millimetres(r.platte.diameter);
    case Mass::Ph: return millimetres(r.platte.height);
    case Mass::Pl: return millimetres(r.platte.length);
    case Mass::Pb: return millimetres(r.platte.width);
    case Mass::Ah: return millimetres(r.aufsatz.height);
    case Mass::Th: return millimetres(r.monolith.height);
    case Mass::Td: return millimetres(r.monolith.diameter);
    case Mass::Tb: return millimetres(r.monolith.width);
    case Mass::Tl: return millimetres(r.monolith.length);
    case Mass::Ei: return millimetres(r.einlaufH);
    case Mass::Ai: return millimetres(r.auslaufH);
    case Mass::EDN: return core::general(r.einlaufDN);
    case Mass::ADN: return core::general(r.auslaufDN);
    }
    // Reached only for a value outside the listed enumerators; the field is then written empty.
    return {};
}

void Skizze(const Sources &src, const inspection::ConstructionRecord &record, const QString &anlage,
            documents::WordSession &session)
{
    const documents::sketch::Row *row = documents::sketch::rowFor(record.code);
    // The refusal comes before start, so the session shows no progress and opens no document.
    if (!row) {
        src.ui.message(
            QStringLiteral("Für diese Kombination wurden leider noch keine Werte deklariert. Keine "
                           "Skizzenerstellung möglich."));
        return;
    }
    const QString path = templatePath(src.inspection.context, QString::fromLatin1(row->key));
    const std::vector<documents::sketch::Field> fields = documents::sketch::fieldsInOrder(*row);
    // The total is fields + 2: two steps for Anlage and Standort, then one for each sketch field.
    session.start(QStringLiteral("Skizze erzeugen"), QStringLiteral("Daten werden an MS Word übertragen..."),
                  int(fields.size()) + 2);
    if (!session.newDocument(path))
        return;
    session.setText(QStringLiteral("Anlage"), anlage);
    session.setText(QStringLiteral("Standort"), src.kopf.Standortedit.text());
    session.advance(2);
    for (const documents::sketch::Field &field : fields) {
        session.setText(QString::fromLatin1(field.name), skizzenWert(record, field.mass));
        session.advance(1);
    }
    // The row key names the saved document: key K gives "Skizze_K".
    session.finish(QStringLiteral("Skizze_") + QString::fromLatin1(row->key));
}

} // namespace documents::builders
