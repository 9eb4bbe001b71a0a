/*
 * Flattens the inspection's shared state into "key=value" lines: the context's folders, texts,
 * dates and flags, the published values, every assessment slot and overall class, the sizing
 * values, both construction records, the photo names and the attached document paths. Repeated
 * items carry a counter from 1, as in "DeadlineText1", except assessment slots, which show their
 * array index from 0. Doubles go through core::general and booleans through a local helper, and
 * the lines come out in exactly the order they are appended.
 */
#include "inspection/inspection.h"

#include "core/formats.h"

namespace inspection {

QStringList Inspection::values() const
{
    const Context &c = context;
    // Booleans print as "1" or "0".
    const auto flag = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    QStringList out = {
        QStringLiteral("ProgramFolder=") + c.ProgramFolder,
        QStringLiteral("SkinsFolder=") + c.SkinsFolder,
        QStringLiteral("SettingsFolder=") + c.SettingsFolder,
        QStringLiteral("MachineSettingsFolder=") + c.MachineSettingsFolder,
        QStringLiteral("PhotoFolder=") + c.PhotoFolder,
        QStringLiteral("TemplatesFolder=") + c.TemplatesFolder,
        QStringLiteral("TemplateSourceFolder=") + c.TemplateSourceFolder,
    };
    for (int i = 0; i < 3; ++i)
        out << QStringLiteral("TemplateName%1=%2").arg(i + 1).arg(c.TemplateName[i]);
    for (int i = 0; i < 4; ++i)
        out << QStringLiteral("DeadlineText%1=%2").arg(i + 1).arg(c.DeadlineText[i]);
    for (int i = 0; i < 3; ++i)
        out << QStringLiteral("DeficiencyClass%1=%2").arg(i + 1).arg(c.DeficiencyClass[i]);
    // Both dates go through core::formatDate; the project name and the date stamp print as stored.
    out << QStringLiteral("InspectionDate=") + core::formatDate(c.InspectionDate)
        << QStringLiteral("NextInspectionDate=") + core::formatDate(c.NextInspectionDate)
        << QStringLiteral("ProjectFileName=") + c.ProjectFileName
        << QStringLiteral("ReportDateStamp=") + c.ReportDateStamp
        << QStringLiteral("LoadingProject=") + flag(c.LoadingProject)
        << QStringLiteral("ConversionPending=") + flag(c.ConversionPending)
        << QStringLiteral("OpenFromCommandLine=") + flag(c.OpenFromCommandLine)
        << QStringLiteral("CloseWithoutAsking=") + flag(c.CloseWithoutAsking)
        << QStringLiteral("CheckUpdatesOnStart=") + flag(c.CheckUpdatesOnStart)
        << QStringLiteral("AlsoSavePdf=") + flag(c.AlsoSavePdf)
        << QStringLiteral("CommandLineFile=") + c.CommandLineFile;
    const PublishedValues &p = published;
    out << QStringLiteral("NenngroesseNS=%1").arg(p.NenngroesseNS)
        << QStringLiteral("SchlammfangInhalt=%1").arg(p.SchlammfangInhalt)
        << QStringLiteral("ZustandMaengelSF=%1").arg(p.ZustandMaengelSF)
        << QStringLiteral("ZustandMaengelFA=%1").arg(p.ZustandMaengelFA)
        << QStringLiteral("ZustandMaengelKombi=%1").arg(p.ZustandMaengelKombi)
        << QStringLiteral("ZustandMaengelP=%1").arg(p.ZustandMaengelP);
    const Assessments &as = assessments;
    // Being a generic lambda, one body serves arrays of every length. Each line holds class,
    // deadline and re-inspection separated by spaces; for example, Dichtheit slot 2 with class 1,
    // deadline 4 and no re-inspection prints "Bewertung.Dichtheit[2]=1 4 0".
    const auto dumpSlots = [&out](const char *area, const auto &list) {
        for (std::size_t i = 0; i < list.size(); ++i)
            out << QStringLiteral("Bewertung.%1[%2]=%3 %4 %5")
                       .arg(QString::fromLatin1(area))
                       .arg(i)
                       .arg(list[i].Klasse)
                       .arg(list[i].Frist)
                       .arg(list[i].Nachpruefung);
    };
    // The seven areas give 3 + 6 + 7 + 9 + 2 + 2 + 2 = 31 slot lines.
    dumpSlots("Abscheideranlage", as.Abscheideranlage);
    dumpSlots("Ordnungspruefung", as.Ordnungspruefung);
    dumpSlots("Dichtheit", as.Dichtheit);
    dumpSlots("Wartung", as.Wartung);
    dumpSlots("Waschmittel", as.Waschmittel);
    dumpSlots("Bemessung", as.Bemessung);
    dumpSlots("Bemessungsfragen", as.Bemessungsfragen);
    // The overall classes print as stored and are not recomputed from the slots here.
    out << QStringLiteral("Gesamtklasse.Abscheideranlage=%1").arg(as.GesamtklasseAbscheideranlage)
        << QStringLiteral("Gesamtklasse.Ordnungspruefung=%1").arg(as.GesamtklasseOrdnungspruefung)
        << QStringLiteral("Gesamtklasse.Dichtheit=%1").arg(as.GesamtklasseDichtheit)
        << QStringLiteral("Gesamtklasse.Wartung=%1").arg(as.GesamtklasseWartung)
        << QStringLiteral("Gesamtklasse.Waschmittel=%1").arg(as.GesamtklasseWaschmittel)
        << QStringLiteral("Gesamtklasse.Anwendungsbegrenzung=%1").arg(as.GesamtklasseAnwendungsbegrenzung);
    const SizingState &sz = sizing;
    // Every double of the sizing and construction values goes through this one formatter.
    const auto num = [](double v) { return core::general(v); };
    // The two required values print through arg(); the rest go through num.
    out << QStringLiteral("Sizing.requiredNS=%1").arg(sz.requiredNS)
        << QStringLiteral("Sizing.requiredVolume=%1").arg(sz.requiredVolume)
        << QStringLiteral("Sizing.Qs=") + num(sz.Qs) << QStringLiteral("Sizing.fd=") + num(sz.fd)
        << QStringLiteral("Sizing.ft=") + num(sz.ft) << QStringLiteral("Sizing.fr=") + num(sz.fr)
        << QStringLiteral("Sizing.x=") + num(sz.x) << QStringLiteral("Sizing.V=") + num(sz.V)
        << QStringLiteral("Sizing.Mp=") + num(sz.Mp) << QStringLiteral("Sizing.M=") + num(sz.M)
        << QStringLiteral("Sizing.literProEssen=") + num(sz.literProEssen)
        << QStringLiteral("Sizing.t=") + num(sz.t) << QStringLiteral("Sizing.d=") + num(sz.d);
    for (std::size_t i = 0; i < sz.beitraege.size(); ++i)
        out << QStringLiteral("Sizing.beitrag%1=").arg(i + 1) + num(sz.beitraege[i]);
    // Writes every field of one ConstructionRecord under `name`; part writes the seven shared
    // fields of a part, for example "ConstructionFA.Hals.height=...".
    const auto dumpRecord = [&out, &num](const char *name, const ConstructionRecord &r) {
        const QString prefix = QString::fromLatin1(name) + u'.';
        const auto part = [&](const char *partName, const BauteilRecord &b) {
            const QString p = prefix + QString::fromLatin1(partName) + u'.';
            out << p + QStringLiteral("height=") + num(b.height)
                << p + QStringLiteral("diameter=") + num(b.diameter)
                << p + QStringLiteral("width=") + num(b.width)
                << p + QStringLiteral("length=") + num(b.length)
                << p + QStringLiteral("radius=") + num(b.radius)
                << p + QStringLiteral("volume=") + num(b.volume)
                << p + QStringLiteral("wallArea=") + num(b.wallArea);
        };
        out << prefix + QStringLiteral("code=") + r.code;
        part("Deckel", r.deckel);
        part("Hals", r.hals);
        // Konus has no base record, so its eight fields are written here in full.
        const KonusRecord &k = r.konus;
        out << prefix + QStringLiteral("Konus.d1=") + num(k.d1)
            << prefix + QStringLiteral("Konus.d2=") + num(k.d2)
            << prefix + QStringLiteral("Konus.third=") + num(k.third)
            << prefix + QStringLiteral("Konus.H=") + num(k.H)
            << prefix + QStringLiteral("Konus.r1=") + num(k.r1)
            << prefix + QStringLiteral("Konus.r2=") + num(k.r2)
            << prefix + QStringLiteral("Konus.volume=") + num(k.volume)
            << prefix + QStringLiteral("Konus.wallArea=") + num(k.wallArea);
        // PlatteRecord and MonolithRecord derive from BauteilRecord, so part writes their shared
        // fields and their own fields follow right after.
        part("Platte", r.platte);
        out << prefix + QStringLiteral("Platte.totalArea=") + num(r.platte.totalArea);
        part("Aufsatz", r.aufsatz);
        part("Monolith", r.monolith);
        // Monolith's three extra fields come first, then the record's own totals and pipe values.
        out << prefix + QStringLiteral("Monolith.operatingVolume=") + num(r.monolith.operatingVolume)
            << prefix + QStringLiteral("Monolith.wettedWallArea=") + num(r.monolith.wettedWallArea)
            << prefix + QStringLiteral("Monolith.totalInnerSurface=") + num(r.monolith.totalInnerSurface)
            << prefix + QStringLiteral("einlaufH=") + num(r.einlaufH)
            << prefix + QStringLiteral("auslaufH=") + num(r.auslaufH)
            << prefix + QStringLiteral("einlaufDN=%1").arg(r.einlaufDN)
            << prefix + QStringLiteral("auslaufDN=%1").arg(r.auslaufDN)
            << prefix + QStringLiteral("anzahl=%1").arg(r.anzahl)
            << prefix + QStringLiteral("gesamtTiefe=") + num(r.gesamtTiefe)
            << prefix + QStringLiteral("betriebsVolumen=") + num(r.betriebsVolumen)
            << prefix + QStringLiteral("gesamtVolumen=") + num(r.gesamtVolumen)
            << prefix + QStringLiteral("benetzteFlaeche=") + num(r.benetzteFlaeche)
            << prefix + QStringLiteral("innenflaecheMonolith=") + num(r.innenflaecheMonolith)
            << prefix + QStringLiteral("aufbautenWandflaeche=") + num(r.aufbautenWandflaeche);
    };
    // FA comes before SF; both use the same key layout under their own prefix.
    dumpRecord("ConstructionFA", constructionFA);
    dumpRecord("ConstructionSF", constructionSF);
    // There is one line per slot, filled or not; an empty slot prints, for example, "FotoName3="
    // with nothing after it.
    for (std::size_t i = 0; i < photos.size(); ++i)
        out << QStringLiteral("FotoName%1=%2").arg(i + 1).arg(photos[i].FotoName);
    // Named as the project file names the attached documents.
    static const char *const groups[] = {"Kombi", "SF", "LFAII", "P", "AL"};
    // groups is indexed by the group loop, so it needs one name per protocol group; group 1, row 2
    // prints "Pruefprotokoll.SF3=" followed by the path.
    for (std::size_t g = 0; g < documents.Pruefprotokoll.size(); ++g) {
        for (std::size_t r = 0; r < documents.Pruefprotokoll[g].size(); ++r)
            out << QStringLiteral("Pruefprotokoll.%1%2=%3")
                       .arg(QString::fromLatin1(groups[g]))
                       .arg(r + 1)
                       .arg(documents.Pruefprotokoll[g][r]);
    }
    // Inflow pipes use the same prefix with "Leitung" and a counter from 1.
    for (std::size_t k = 0; k < documents.Zulaufleitung.size(); ++k)
        out << QStringLiteral("Pruefprotokoll.Leitung%1=%2").arg(k + 1).arg(documents.Zulaufleitung[k]);
    // The context number and the drainage-plan path close the list.
    out << QStringLiteral("Pruefprotokoll.Kontext=%1").arg(documents.context)
        << QStringLiteral("Entwaesserungsplan=") + documents.Entwaesserungsplan;
    return out;
}

} // namespace inspection
